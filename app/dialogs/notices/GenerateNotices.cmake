# Writes the third-party notices of the libraries this build uses into one UTF-8 HTML
# file, from what the installed Debian packages say about themselves: each package's
# version, its copyright file, and the full text of every common licence those files
# refer to. Nothing about licences is written by hand.
#
#   cmake -DOUTPUT=file.htm -DPACKAGES="component=package;..." -P GenerateNotices.cmake

if(NOT OUTPUT OR NOT PACKAGES)
    message(FATAL_ERROR "GenerateNotices: OUTPUT and PACKAGES are required")
endif()
set(doc_root /usr/share/doc)
set(licence_root /usr/share/common-licenses)

function(html_escape text result)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

set(contents "")
set(sections "")
set(licences "")
foreach(entry ${PACKAGES})
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 component)
    list(GET pair 1 package)
    execute_process(COMMAND dpkg-query -W -f=\${Version} ${package}
        OUTPUT_VARIABLE version RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0 OR version STREQUAL "")
        message(FATAL_ERROR "GenerateNotices: the package ${package} (${component}) is not installed; "
                            "its version and copyright are needed for the notices")
    endif()
    set(copyright_file ${doc_root}/${package}/copyright)
    if(NOT EXISTS ${copyright_file})
        message(FATAL_ERROR "GenerateNotices: ${copyright_file} is missing; the notices of ${component} need it")
    endif()
    file(READ ${copyright_file} copyright)
    # Every common licence the file points at, e.g. "/usr/share/common-licenses/LGPL-2.1".
    string(REGEX MATCHALL "common-licenses/[A-Za-z0-9][A-Za-z0-9.+-]*" referenced "${copyright}")
    foreach(reference ${referenced})
        string(REGEX REPLACE "^common-licenses/" "" name "${reference}")
        string(REGEX REPLACE "[.]+$" "" name "${name}")
        list(APPEND licences ${name})
    endforeach()
    string(MAKE_C_IDENTIFIER "${package}" anchor)
    html_escape("${component}" component_html)
    html_escape("${package}" package_html)
    html_escape("${version}" version_html)
    html_escape("${copyright}" copyright_html)
    string(APPEND contents "<li><a href=\"#${anchor}\">${component_html}</a> (${package_html} ${version_html})</li>\n")
    string(APPEND sections "<h2 id=\"${anchor}\">${component_html}</h2>\n"
                           "<p>Debian package ${package_html}, version ${version_html}</p>\n"
                           "<pre>${copyright_html}</pre>\n")
endforeach()

list(REMOVE_DUPLICATES licences)
list(SORT licences)
set(licence_contents "")
set(licence_sections "")
foreach(name ${licences})
    set(licence_file ${licence_root}/${name})
    if(NOT EXISTS ${licence_file})
        message(FATAL_ERROR "GenerateNotices: ${licence_file} is missing; a copyright file refers to it")
    endif()
    file(READ ${licence_file} text)
    string(MAKE_C_IDENTIFIER "licence_${name}" anchor)
    html_escape("${name}" name_html)
    html_escape("${text}" text_html)
    string(APPEND licence_contents "<li><a href=\"#${anchor}\">${name_html}</a></li>\n")
    string(APPEND licence_sections "<h2 id=\"${anchor}\">${name_html}</h2>\n<pre>${text_html}</pre>\n")
endforeach()

file(WRITE ${OUTPUT}.part
    "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
    "<title>Open Source &amp; Third Party Software</title>\n</head>\n<body>\n"
    "<h1>Open Source &amp; Third Party Software</h1>\n"
    "<p>Zelk Halvenor uses the following third-party software.</p>\n"
    "<h2 id=\"contents\">Contents</h2>\n<ul>\n${contents}</ul>\n"
    "<p>Licence texts:</p>\n<ul>\n${licence_contents}</ul>\n"
    "${sections}${licence_sections}</body>\n</html>\n")
file(RENAME ${OUTPUT}.part ${OUTPUT})
