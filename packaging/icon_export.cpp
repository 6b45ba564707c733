// Build-time tool: writes the program's own icon group as PNG files for the desktop's icon
// theme, so the installed icons are the very images the program compiles in.
//
//   icon_export OUTDIR      writes OUTDIR/16x16/apps/brevant.png and OUTDIR/32x32/apps/brevant.png
#include <cstdio>

#include <QDir>
#include <QImage>
#include <QString>

#include "resources/brevant_rc.h"
#include "resources/resource.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon_export OUTDIR\n");
        return 2;
    }
    const AfxIconResource* icon = AfxFindIconResource(brevantResources, IDR_MAINFRAME);
    if (icon == nullptr) {
        std::fprintf(stderr, "icon_export: the program has no main icon\n");
        return 1;
    }
    for (const AfxIconImage& image : icon->images) {
        const QString dir = QStringLiteral("%1/%2x%3/apps")
                                .arg(QString::fromLocal8Bit(argv[1]))
                                .arg(image.width)
                                .arg(image.height);
        if (!QDir().mkpath(dir) || !QImage(image.xpm).save(dir + "/brevant.png", "PNG")) {
            std::fprintf(stderr, "icon_export: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
