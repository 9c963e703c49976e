#!/bin/sh
# Refreshes the translation sources from the application's code with lupdate (and the save helper
# outside it, whose reasons the application shows).
# Run from anywhere; the compiled .qm files are made by the build (lrelease).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
app=$(cd "$here/../.." && pwd)
savefile=$(cd "$app/../savefile" && pwd)
for code in cs_cz da_dk de_de el_gr en_us es_es fi_fi fr_fr hu_hu it_it ja_jp ko_kr nb_no nl_nl pl_pl pt_br \
            ro_ro ru_ru sv_se th_th tr_tr zh_cn zh_tw; do
    language=$(echo "$code" | awk -F_ '{ print $1 "_" toupper($2) }')
    lupdate -silent -recursive -locations none -no-obsolete -extensions cpp,h \
        -target-language "$language" "$app" "$savefile" -ts "$here/RURIRer_$code.ts"
done
