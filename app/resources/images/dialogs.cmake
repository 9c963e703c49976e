# Dialogs and the no-device page.
# No-device page: background, header buttons (normal white, hover accent, disabled dim), menu icons.
halvdesk_render_svg(dialogs/bg_950.svg bg_950.bmp 950 700)
halvdesk_render_svg(dialogs/bg_header_right_empty.svg bg_header_right_empty.bmp 300 52)
foreach(button log more)
    halvdesk_render_svg(dialogs/ic_header_${button}.svg ic_header_${button}.png 36 36)
    halvdesk_render_svg(dialogs/ic_header_${button}.svg ic_header_${button}_h.png 36 36 "#68BDFF")
    halvdesk_render_svg(dialogs/ic_header_${button}.svg ic_header_${button}_d.png 36 36 "#5A5A5A")
endforeach()
foreach(menu about help earth setting)
    halvdesk_render_svg(dialogs/ic_menu_${menu}.svg ic_menu_${menu}.png 16 16)
endforeach()
halvdesk_render_svg(dialogs/ic_btn_reload.svg ic_btn_reload.png 18 18)
halvdesk_render_svg(dialogs/ic_btn_reload.svg ic_btn_reload_d.png 18 18 "#8C8C8C")
halvdesk_render_svg(dialogs/ic_no_device.svg ic_no_device.png 200 150)
# Option dialogs: reminder icon, radio indicators, the fan dialog's icon (the application icon).
halvdesk_render_svg(dialogs/ic_remind.svg ic_remind.png 16 16)
foreach(state on off disable)
    halvdesk_render_svg(dialogs/btn_radio_${state}.svg btn_radio_${state}.png 16 16)
endforeach()
halvdesk_render_svg(app_icon.svg skarndesk.ico 64 64)
# Mode-switch help: the switch positions of the bridge enclosure models.
foreach(model kv71 kv73 kv73r)
    halvdesk_render_svg(dialogs/hw_switch_${model}.svg hw_switch_${model}.bmp 740 248)
endforeach()
# Splash: background and the animated RAID picture (transparent around the drawing).
halvdesk_render_svg(dialogs/intro_bg.svg intro_bg.png 700 353)
set(raid_animation raidicon_animation.gif)
get_property(known_images GLOBAL PROPERTY HALVDESK_GENERATED_IMAGES)
if(NOT raid_animation IN_LIST known_images)
    add_custom_command(OUTPUT ${image_dir}/${raid_animation}
        COMMAND hd_resgen svganim ${CMAKE_CURRENT_SOURCE_DIR}/images/dialogs/raidicon_animation.svg
                ${image_dir}/${raid_animation} 150 150 24 "transparent"
        DEPENDS hd_resgen ${CMAKE_CURRENT_SOURCE_DIR}/images/dialogs/raidicon_animation.svg
        COMMENT "Drawing the splash animation" VERBATIM)
    halvdesk_add_generated_image(${raid_animation})
endif()
# Quick start pages and the maker's logo in About.
foreach(page 1 2 3 4 5 6)
    halvdesk_render_svg(dialogs/img_intro_${page}.svg img_intro_${page}.png 740 248)
endforeach()
halvdesk_render_svg(dialogs/about_zelk.svg about_zelk.png 72 24)
