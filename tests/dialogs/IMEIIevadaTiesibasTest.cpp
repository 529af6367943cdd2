#include "dialogs/JautajumuLogi.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include "tests/testlib/ZovadeDb.h"
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

// "Saglabāt" of the IMEI list for a receiving clerk's waybill: a new number the clerk's rights refuse is
// told in the refusal's words, the list stays open with nothing written; the receiving right lets it.
TEST(IMEIIevadaTiesibas, ANewNumberRefusedIsToldAndTheListStays) {
    testlib::ZovadeDb db;
    QWidget ipasnieks;
    ui::ScriptedModal modal;
    ui::ScriptedMessages zinas;
    const auto saglabat = [&](const Lietotajs& l) {
        TIMEIIevads* m =
            RaditIMEIIevads(&ipasnieks, db.conn(), l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
        modal.answers.push_back([](QDialog& d) {
            auto& f = static_cast<TIMEIIevads&>(d);
            f.SarakstsMemo->setPlainText(QStringLiteral("IMEI-JAUNS"));
            f.btSave->click();
            return f.result();
        });
        return std::pair{m->Izvele(), m->Sertifikati};
    };
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM N_SERTIF");
    const int bija = db::scalar<int>(db.conn(), sql);
    Lietotajs l{.LietotajaVards = QStringLiteral("NOLIKTAVA"),
                .LietotajaTiesibas = testlib::visasRakstitajuTiesibas(QStringLiteral("TTFT"))};
    const auto [atteikts, bez] = saglabat(l);
    EXPECT_EQ(atteikts, QDialog::Rejected);
    EXPECT_TRUE(bez.empty());
    EXPECT_EQ(zinas.shown, QStringList{AtteikumaZina(RakstitajaVeids::Sanemsana, Darbiba::Jauns)});
    EXPECT_EQ(db::scalar<int>(db.conn(), sql), bija);
    l.LietotajaTiesibas = QStringLiteral("11_TTTT");
    const auto [pienemts, ar] = saglabat(l);
    EXPECT_EQ(pienemts, QDialog::Accepted);
    EXPECT_EQ(ar.size(), 1u);
    EXPECT_EQ(db::scalar<int>(db.conn(), sql), bija + 1);
}

// Each opener hands its own document's kind: a clerk of one register adds no number for another's lines.
TEST(IMEIIevadaTiesibas, TheNumbersAreAddedUnderTheNewLineRightOfTheOpenersDocument) {
    testlib::TestDatabase db;
    ui::ScriptedMessages zinas;
    QWidget ipasnieks;
    const auto skaits = [&] {
        return db::scalar<int>(db.conn(), QStringLiteral("SELECT COUNT(*) FROM N_SERTIF"));
    };
    const int bija = skaits();
    struct Gadijums {
        const char* kas;
        RakstitajaVeids veids;
        QString tiesibas;
        bool pievieno;
    };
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
        if (!g.pievieno) EXPECT_EQ(zinas.shown.last(), AtteikumaZina(g.veids, Darbiba::Jauns));
        m->close();
    }
}
