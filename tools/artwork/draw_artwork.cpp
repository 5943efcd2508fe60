// Draws every picture of the viewer into one folder; make_artwork.sh sorts them into place.

#include "buttons.h"
#include "icon.h"
#include "notice.h"
#include "paint_kit.h"
#include "samurai.h"
#include "splash.h"
#include "titles.h"
#include "zone_band.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

using namespace soramina::artwork;

namespace {

// Twips of a control to pixels of its picture at the program's drawing scale.
int Px(int twips)
{
    return int(twips * kScale / 15);
}

struct NamedButton
{
    const char* name;
    ButtonSpec spec;
};

QList<NamedButton> Buttons()
{
    const QSize menu(Px(1400), Px(770));
    const QSize tacticsBack(Px(1250), Px(650));
    const QSize trend(Px(1200), Px(600));
    const QSize confirm(Px(1455), Px(600));
    const qreal label = 28;
    const qreal word = 42;
    return {
        {"btn_host", {menu, Tint::Yellow, {"ソラミナ呼び出し"}, label}},
        {"btn_trend", {menu, Tint::Yellow, {"大勢曲線表示"}, label}},
        {"btn_smooth", {menu, Tint::Yellow, {"戦略指数", "スムージング表示"}, label}},
        {"btn_tactics", {menu, Tint::Yellow, {"戦略指示画面表示"}, label}},
        {"btn_print", {menu, Tint::GreyGreen, {"印刷"}, word, Icon::Printer, 6}},
        {"btn_exit", {menu, Tint::GreyGreen, {"終了"}, word, Icon::Power, 6}},
        {"btn_back_tactics", {tacticsBack, Tint::GreyGreen, {"戻る"}, word, Icon::Return, 6}},
        {"btn_print_small", {trend, Tint::GreyGreen, {"印刷"}, 38, Icon::Printer, 5}},
        {"btn_back", {trend, Tint::GreyGreen, {"戻る"}, 38, Icon::Return, 5}},
        {"btn_confirm", {confirm, Tint::Yellow, {"確 認"}, word, Icon::None, 4}},
    };
}

bool DrawAll(const QDir& out)
{
    bool ok = true;
    auto save = [&](const QImage& image, const QString& name, int quality = -1) {
        ok = SaveImage(image, out.filePath(name), quality) && ok;
    };

    for (const NamedButton& b : Buttons()) {
        const QString name = QString::fromLatin1(b.name);
        save(PaintButton(b.spec, false), name + ".png");
        save(PaintButton(b.spec, true), name + "_down.png");
    }

    const int titleWidth = Px(5610);
    const int titleHeight = Px(990);
    save(PaintTitleOval(titleWidth, titleHeight, "戦略指示画面", kScale, Qt::transparent),
        "title_main.png");
    save(PaintTitleOval(titleWidth, titleHeight, "戦略・戦術指示画面", kScale, Qt::transparent),
        "title_tactics.png");
    save(PaintTitleOval(titleWidth, titleHeight, "大勢曲線・戦略指数", kScale, Qt::transparent),
        "title_trend.png");

    // The portrait box of the confirmation screen is the largest of its three uses.
    QImage portrait = BlankImage(Px(1050), Px(875), Qt::white);
    {
        QPainter p(&portrait);
        PaintSamurai(p, QRectF(portrait.rect()), kWideView);
    }
    save(portrait.convertToFormat(QImage::Format_RGB32), "samurai_portrait.png");
    save(PaintNoticeBalloon().convertToFormat(QImage::Format_RGB32), "notice_balloon.png");

    // Files of the installation: the splash, the chart background and the printed header,
    // which is printed at natural size, one pixel per 15 twips.
    save(PaintSplash(), "startup3.jpg", 92);
    save(PaintZoneBand(), "bgimaged.png");
    const QImage header = PaintTitleOval(333, 73, "戦略指示画面", 1, Qt::white);
    save(header.convertToFormat(QImage::Format_RGB32), "title5.BMP");
    QImage crest = BlankImage(66, 76, Qt::white);
    {
        QPainter p(&crest);
        PaintSamurai(p, QRectF(crest.rect()), kUprightView);
    }
    save(crest.convertToFormat(QImage::Format_RGB32), "SAMURAI5.BMP");

    // The menu icon at the sizes of the icon theme and as a scalable picture, and the sizes a
    // Windows icon holds besides (taskbar, title bar, lists).
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        save(PaintAppIcon(size), QStringLiteral("icon_%1.png").arg(size));
    for (const int size : {20, 40})
        save(PaintAppIcon(size), QStringLiteral("winicon_%1.png").arg(size));
    QFile svg(out.filePath(QStringLiteral("icon.svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(AppIconSvg()) < 0 || !svg.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        ok = false;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()) || !LoadFonts())
        return 1;
    return DrawAll(out) ? 0 : 1;
}
