// The certificate numbers typed for new lines are added as certificates under the new-line right of the
// document the lines go into: a viewer adds none, the register's own clerk adds them.
#include "dialogs/JautajumuLogi.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

// Each case opens the number dialog for one kind of document and one rights string, enters a
// single number and presses save. Whether a certificate was added shows in the row count, and a
// refusal also has to name the right that was missing.
TEST(SertifikatuIevadesTiesibas, TheNumbersAreAddedUnderTheDocumentsNewLineRight) {
    testlib::TestDatabase db;
    ui::ScriptedMessages zinas;
    QWidget ipasnieks;
    const auto skaits = [&] {
        return db::scalar<int>(db.conn(), QStringLiteral("SELECT COUNT(*) FROM N_SERTIF"));
    };
    // Taken once, before the cases. The refusing cases must therefore run before the adding one:
    // after a row is added the count stays above bija, and a later refusal would look like a save.
    const int bija = skaits();
    struct Gadijums {
        const char* kas;
        RakstitajaVeids veids;
        QString tiesibas;
        bool pievieno;
    };
    // The transfer case has all four letters under 18 but F as the third letter under 13. It must
    // be refused, so the sales right does not carry over to a transfer, while the same 18_TTTT is
    // enough for a sales line.
    for (const Gadijums& g : {Gadijums{"a viewer's receiving line", RakstitajaVeids::Sanemsana,
                                       testlib::visasRakstitajuTiesibas("TFFF"), false},
                              Gadijums{"a sales clerk's transfer line", RakstitajaVeids::Parvietosana,
                                       QStringLiteral("18_TTTT13_TTFT"), false},
                              Gadijums{"a sales clerk's sales line", RakstitajaVeids::Izrakstisana,
                                       QStringLiteral("18_TTTT"), true}}) {
        SCOPED_TRACE(g.kas);
        const Lietotajs l{.LietotajaVards = QStringLiteral("LIETOTAJS"), .LietotajaTiesibas = g.tiesibas};
        TIMEIIevads* m = RaditIMEIIevads(&ipasnieks, db.conn(), l, g.veids);
        m->SarakstsMemo->setPlainText(QStringLiteral("IMEI-%1").arg(skaits()));
        m->btSave->click();
        EXPECT_EQ(skaits() > bija, g.pievieno);
        // The messages pile up over the cases, so the last one is compared.
        if (!g.pievieno) EXPECT_EQ(zinas.shown.last(), AtteikumaZina(g.veids, Darbiba::Jauns));
        m->close();
    }
}
