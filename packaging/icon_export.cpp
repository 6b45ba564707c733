// Build-time tool: writes the program's own icon group as PNG files for the desktop's icon
// theme, so the installed icons are the very images the program compiles in, and the larger
// images of the same artwork beside them, for launchers and software centres.
//
//   icon_export OUTDIR [IMAGE.xpm...]   writes OUTDIR/SIZExSIZE/apps/brevant.png for each size
#include <cstdio>

#include <QDir>
#include <QImage>
#include <QString>

#include "resources/brevant_rc.h"
#include "resources/resource.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: icon_export OUTDIR [IMAGE.xpm...]\n");
        return 2;
    }
    const AfxIconResource* icon = AfxFindIconResource(brevantResources, IDR_MAINFRAME);
    if (icon == nullptr) {
        std::fprintf(stderr, "icon_export: the program has no main icon\n");
        return 1;
    }
    const auto save = [out = QString::fromLocal8Bit(argv[1])](const QImage& image) {
        const QString dir =
            QStringLiteral("%1/%2x%3/apps").arg(out).arg(image.width()).arg(image.height());
        if (image.isNull() || !QDir().mkpath(dir) || !image.save(dir + "/brevant.png", "PNG")) {
            std::fprintf(stderr, "icon_export: cannot write %s\n", qPrintable(dir));
            return false;
        }
        return true;
    };
    for (const AfxIconImage& image : icon->images) {
        if (!save(QImage(image.xpm))) {
            return 1;
        }
    }
    for (int i = 2; i < argc; ++i) {
        if (!save(QImage(QString::fromLocal8Bit(argv[i]), "XPM"))) {
            return 1;
        }
    }
    return 0;
}
