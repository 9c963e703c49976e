# RAID groups page, creation dialog, disk selector and the group dialogs.
halvdesk_render_svg(raid/ic_checked.svg ic_checked.png 18 18)
halvdesk_render_svg(raid/ic_unchecked.svg ic_unchecked.png 18 18)
halvdesk_render_svg(raid/ic_unchecked_disable.svg ic_unchecked_disable.png 18 18)
halvdesk_render_svg(ic_downlist_down.svg ic_downlist_down.png 12 12)
halvdesk_render_svg(ic_ok_small.svg ic_ok_20.png 20 20)
halvdesk_render_svg(ic_warn.svg ic_warn_20.png 20 20)
halvdesk_render_svg(ic_error.svg ic_error_20.png 20 20)
