#include "KlerkaFixture.h"

// No text of a register is clipped at the default font and window size: captions, fields, buttons
// and grid titles all show whole.
TEST_F(KlerkaDiena, RegistersShowEveryTextWhole) {
    const QList<QStringList> logi = {
        {QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")},
        {QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")},
        {QStringLiteral("Dati"), QStringLiteral("Apmaksa")},
        {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Klienti")},
        {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")},
    };
    QStringList visi;
    for (const QStringList& cels : logi) {
        QWidget* w = Atvert(cels);
        ASSERT_TRUE(w) << cels.join(" > ").toStdString();
        for (const QString& t : testlib::clippedTexts(w))
            visi << cels.last() + QStringLiteral(": ") + t;
        w->hide();
    }
    EXPECT_TRUE(visi.isEmpty()) << visi.join('\n').toStdString();
}
