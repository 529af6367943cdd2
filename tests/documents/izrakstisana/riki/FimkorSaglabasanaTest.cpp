/*
 * Tests the save of a sales waybill together with its second document, a receiving waybill or a
 * pair of transfers, against the test database. The fixture loads goods lines, dati() builds the
 * request from what the database holds at that moment, and saglabat() runs the save with a
 * prepared answer to the question of which second document to make. Results are read back as rows
 * of text, and stavoklis() gives a before and after picture for saves that must write nothing. The
 * last two tests drive the same save through the window and through the register's command, with
 * scripted dialogs standing in for the user.
 */
#include "common/data/MainFormDati.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "documents/izrakstisana/riki/FimkorIzrakstisanaForm.h"
#include "documents/izrakstisana/riki/PavadzVeidsJautajumsForm.h"
#include "platform/core/Error.h"
#include "platform/ui/Modal.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/FimkorVide.h"
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The base fixture supplies the connection, the sample waybill and its order; this class adds the
// goods lines, the save request and the readers that turn tables into comparable text. Tests edit
// rindas between saves, and saglabat passes on whatever it holds at that time.
class FimkorSaglabasanaTests : public FimkorVide {
protected:
    void SetUp() override {
        FimkorVide::SetUp();
        // The pause hook lives outside the fixture, so the old function is kept and put back in
        // TearDown; without that the empty one would leak into tests that run later in the same
        // process.
        m_pauze = rakstitaji::Pauze();
        rakstitaji::Pauze() = [](int) {};
        // The save writes the lines that have a quantity. MALKA and the first PRIEDE get one
        // below, so a plain save gives two sales lines, while EGLE and the second PRIEDE stay out.
        rindas = FimkorIeladetRindas(c(), ielade(), {});
        // EGLE, MALKA, PRIEDE (spec1), PRIEDE (spec2)
        rindas[1].Daudzums = 2;
        rindas[2].Daudzums = 5;
        // The extra, the discount and the transport cost shape the receiving price alone: 40 + 2 =
        // 42, less 10 % is 37.8, less 3 is 34.8. The sales line of the same goods stays at 40.
        rindas[2].AgentaPiemaksa = 2;
        rindas[2].IeturejumiProc = 10;
        rindas[2].TranspParM3 = 3;
        rindas[2].PrecKoment2 = QStringLiteral("4.0");
    }
    void TearDown() override {
        rakstitaji::Pauze() = m_pauze;
        // The window goes before the base fixture is torn down. Tests that never open it rely on
        // delete doing nothing for a null pointer.
        delete FimkorIzrakstisana;
        FimkorVide::TearDown();
    }
    // Builds a request that passes the checks, with the dates in a permitted order: received on 1
    // May, issued on 2 May. The order is looked up anew on each call, so a call made after a save,
    // or after a receiving waybill was inserted by hand, carries that waybill in EsosaPZ and
    // EsosasPZVeids.
    FimkorSaglabasana dati() {
        FimkorSaglabasana s;
        s.Pavadzime = pav;
        s.Nodala = 101;
        s.PasutNr = QStringLiteral("P-7");
        s.IzrDatums = QDate(2024, 5, 2);
        s.Pasutijums = pasut;
        s.CavNr = QStringLiteral("CAV1");
        s.SanemNr = QStringLiteral("S1");
        s.SanemDatums = QDate(2024, 5, 1);
        s.ApmaksatLidz = QDate(2024, 5, 11);
        // SanemDatums has to be set by now, because the lookup takes it as an argument.
        const FimkorIzvele z = FimkorIzveletiesPasutijumu(c(), FimkorPasutijumi(c(), 401)[0], s.SanemDatums);
        s.Piegadatajs = z.Piegadatajs;
        s.EsosaPZ = z.EsosaPZ;
        s.EsosasPZVeids = z.EsosasPZVeids;
        return s;
    }
    // Runs one save and counts how often it asks for the second document. The counter starts from
    // 0 on each call, so jautats describes the latest save and 0 proves that it was settled
    // without a question. In atbilde the first number is the choice: 0 closes without saving, 1
    // makes a receiving waybill, 2 makes transfers from the given department with the given
    // replacement goods.
    FimkorSaglabasanasRezultats saglabat(const FimkorSaglabasana& s, FimkorOtraisDokuments atbilde) {
        jautats = 0;
        return FimkorSaglabat(c(), d.LietotajaDati(), d.FirmasDati(), s, rindas, [&] {
            ++jautats;
            return atbilde;
        });
    }
    // Gives one string per row with the fields joined by a bar. Rows keep the order of the query,
    // so a query that can return several rows needs an ORDER BY to be compared with a fixed list.
    QStringList rindasNo(const QString& sql) {
        QStringList r;
        db::Query q(c(), sql);
        for (q.open(); !q.eof(); q.next()) {
            QStringList x;
            for (int i = 0; i < q.fieldCount(); ++i)
                x << q.field(i).asString();
            r << x.join(u'|');
        }
        return r;
    }
    // Reads the sales lines of the whole table, not of one waybill. Ordering by ISN keeps updated
    // lines in their place and puts newly added ones last.
    QStringList pardosanasRindas() {
        return rindasNo(
            "SELECT ISPRECE, DAUDZUMS, CENA, NODOKLIS, PRECKOMENT, PRECKOMENT2, PVN_REVERSS, ISSERTIF, "
            "IS3DVIETA FROM O_PRCOUT ORDER BY ISN");
    }
    // Snapshot for tests that expect no change: stock, sales lines, the waybill head and the order
    // mark by value, the receiving and transfer tables by row count. Take it before the action and
    // compare it afterwards; lock and export marks are not part of it, so setting them does not
    // disturb the comparison.
    QStringList stavoklis() {
        QStringList r = IzrKrajums(c());
        r << pardosanasRindas();
        r << rindasNo("SELECT ISN, PASUT_NR, CAV_NR, PVN_REVERSS, BEZPVNSUMMA FROM O_PAVOUT");
        r << rindasNo("SELECT ISN, ATKR_FLAG FROM O_PASPAV");
        for (const char* t : {"O_PAVADZ", "O_PRECE", "O_PARPAV", "O_PARPRC"})
            r << QStringLiteral("%1=%2").arg(t).arg(
                skaitlis(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)));
        return r;
    }
    testlib::PrecuAizstajejs preces;
    std::vector<FimkorRinda> rindas;
    int jautats = 0;
    std::function<void(int)> m_pauze;
};

TEST_F(FimkorSaglabasanaTests, ReceivingWaybillThenASecondSaveUpdatesIt) {
    // Answer 1 picks the receiving waybill; the department and goods that follow matter for a
    // transfer and stay 0.
    const FimkorSaglabasanasRezultats r = saglabat(dati(), {1, 0, 0});
    ASSERT_TRUE(r.Saglabats) << r.Teksts.toStdString();
    EXPECT_EQ(jautats, 1);
    // The save also marks the order itself, with flag 2 and the CAV number.
    EXPECT_EQ(rindasNo("SELECT ATKR_FLAG, CAV_NR FROM O_PASPAV"), QStringList{"2|CAV1"});
    EXPECT_EQ(rindasNo("SELECT CAV_NR, PVN_REVERSS, PASUT_NR FROM O_PAVOUT"), QStringList{"CAV1|T|P-7"});
    EXPECT_EQ(
        rindasNo("SELECT ISKLIENT, ISAGENTS, ISNODALA, NR_PAVADZ, PASUT_NR, CAV_NR, PVN_REVERSS, DAT_SANEM, "
                 "APM_LIDZ FROM O_PAVADZ"),
        QStringList{"402|201|101|S1|P-7|CAV1|T|01.05.2024|11.05.2024"});
    // (40 + 2) less 10 %, less 3; the price-1 line at its own price
    EXPECT_EQ(rindasNo("SELECT ISPRECE, DAUDZUMS, CENA, PRECKOMENT, PRECKOMENT2 FROM O_PRECE ORDER BY ISN"),
              (QStringList{QStringLiteral("%1|2|1|%2|").arg(malka).arg(spec4),
                           QStringLiteral("%1|5|34.8|%2|4.0").arg(priede).arg(spec1)}));
    EXPECT_DOUBLE_EQ(skaitlis("SELECT CAST(IETUREJUMI AS DOUBLE PRECISION) FROM O_PRECE WHERE ISPRECE=:P",
                              {{"P", priede}}),
                     10);
    // The sales lines carry the selling price of 40, untouched by the 34.8 that went to the
    // receiving line.
    EXPECT_EQ(pardosanasRindas(),
              (QStringList{QStringLiteral("%1|2|1|21|%2||1|1|1").arg(malka).arg(spec4),
                           QStringLiteral("%1|5|40|21|%2|4.0|1|1|1").arg(priede).arg(spec1)}));
    IzrSaskanoti(c(), d);

    // the next save finds the receiving waybill by its order and asks nothing; a VAT-free buyer's new
    // line has no VAT, the lines already there keep theirs and take the goods' reverse-charge code
    izpildit("UPDATE N_KLIENT SET NAVAPGRNOD2='T' WHERE ISN=401");
    // the receiving register keeps these as typed text: a decimal comma reads back the same
    izpildit(QStringLiteral("UPDATE O_PRECE SET PIEMAKSA='2,0' WHERE ISPRECE=%1").arg(priede));
    commit();
    // Built after the first save, so the lookup now finds the receiving waybill and reports its
    // kind as 1.
    FimkorSaglabasana s = dati();
    EXPECT_EQ(s.EsosasPZVeids, 1);
    // The lines are loaded again with the existing receiving waybill named, so the extra comes
    // back from its saved line and not from the values SetUp typed in.
    rindas = FimkorIeladetRindas(c(),
                                 [&] {
                                     FimkorIelade i = ielade();
                                     i.EsosaPZ = s.EsosaPZ;
                                     i.EsosasPZVeids = 1;
                                     return i;
                                 }(),
                                 {});
    EXPECT_DOUBLE_EQ(rindas[2].AgentaPiemaksa, 2);
    rindas[2].Daudzums = 7;
    rindas[1].Daudzums = 0; // left as it was
    rindas[0].Daudzums = 3;
    // The empty answer is a filler: the counter below shows that it was never fetched.
    ASSERT_TRUE(saglabat(s, {}).Saglabats);
    EXPECT_EQ(jautats, 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ"), 1);
    // Lines already there are updated in place, so EGLE comes last although it is the first entry
    // in rindas. Having no extra, discount or transport cost, it is received at its plain price of
    // 15.
    EXPECT_EQ(rindasNo("SELECT ISPRECE, DAUDZUMS, CENA FROM O_PRECE ORDER BY ISN"),
              (QStringList{QStringLiteral("%1|2|1").arg(malka), QStringLiteral("%1|7|34.8").arg(priede),
                           QStringLiteral("%1|3|15").arg(egle)}));
    // PRIEDE was rewritten, so its reverse-charge code went from 1 to 3 while its VAT stayed 21.
    // MALKA came with quantity 0 and kept its whole line, code 1 included. EGLE is new and gets
    // VAT 0 from the buyer's changed setting.
    EXPECT_EQ(pardosanasRindas(),
              (QStringList{QStringLiteral("%1|2|1|21|%2||1|1|1").arg(malka).arg(spec4),
                           QStringLiteral("%1|7|40|21|%2|4.0|3|1|1").arg(priede).arg(spec1),
                           QStringLiteral("%1|3|15|0|%2||1|1|1").arg(egle).arg(spec3)}));
    IzrSaskanoti(c(), d);
}

// A transfer makes two documents with opposite directions. The sold goods move from department 102
// to 101, and the replacement goods EGLE move back from 101 to 102 in the same quantities, 2 for
// MALKA and 5 for PRIEDE. The lines are written in pairs, one pair per sold line, at price 0, and
// no receiving waybill appears.
TEST_F(FimkorSaglabasanaTests, TransferPair) {
    ASSERT_TRUE(saglabat(dati(), {2, 102, egle}).Saglabats);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVADZ"), 0);
    EXPECT_EQ(
        rindasNo(
            "SELECT H.ISNODALANO, H.ISNODALAUZ, H.NR_PAVADZ, H.DATUMS, L.ISPRECE, L.DAUDZUMS, L.CENA FROM "
            "O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN ORDER BY L.ISN"),
        (QStringList{QStringLiteral("102|101|S1|01.05.2024|%1|2|0").arg(malka),
                     QStringLiteral("101|102|S1|01.05.2024|%1|2|0").arg(egle),
                     QStringLiteral("102|101|S1|01.05.2024|%1|5|0").arg(priede),
                     QStringLiteral("101|102|S1|01.05.2024|%1|5|0").arg(egle)}));
    EXPECT_EQ(pardosanasRindas().size(), 2);
    IzrSaskanoti(c(), d);
}

// Walks through the refusals in stages: bad input and locks, the closed question, a locked
// receiving waybill found for the order, and missing rights. After each stage the snapshot must
// equal the one taken at the start.
TEST_F(FimkorSaglabasanaTests, RefusalsWriteNothing) {
    const QStringList pirms = stavoklis();
    const BlokaTeksti t = LabosanasBlokaTeksti();
    // One refusal: mainit spoils the request, sql spoils the database and may be null, teksts is
    // the expected message and fokuss the name of the field to return to, empty when there is
    // none.
    struct Gadijums {
        std::function<void(FimkorSaglabasana&)> mainit;
        const char* sql;
        QString teksts;
        const char* fokuss;
    };
    const std::vector<Gadijums> cases = {
        {[](FimkorSaglabasana& s) {
             // Two faults at once: the number is blank and the supplier is missing. Getting the
             // message about the number shows that it is checked before the supplier, and that a
             // lone space counts as empty.
             s.SanemNr = QStringLiteral(" ");
             s.Piegadatajs = 0;
         },
         nullptr, QStringLiteral("Nav ievadīts pavadzīmes numurs !!!"), "shSanemPZNr"},
        {[](FimkorSaglabasana& s) { s.SanemDatums = QDate(2024, 5, 3); }, nullptr,
         QStringLiteral("Saņemšanas pavadzīmes datums nedrīkst būt pēc izrakstīšanas datuma !!!(02.05.2024)"),
         "SanemDatums"},
        {[](FimkorSaglabasana& s) {
             s.Pasutijums = 0;
             s.Piegadatajs = 0;
         },
         nullptr, QStringLiteral("Pasūtījumā nav ievadīts preču piegādātājs !!!"), ""},
        {[](FimkorSaglabasana&) {}, "INSERT INTO O_DIENAS (ISN, DATUMS, FLAG) VALUES (1, '01.05.2024', 'T')",
         QStringLiteral("Datums ir bloķēts !!!"), "SanemDatums"},
        {[](FimkorSaglabasana& s) { s.CavNr.clear(); }, nullptr,
         QStringLiteral("Pasūtījumā nav ievadīts CAV numurs !!!"), "cmbPasutNr"},
        {[](FimkorSaglabasana&) {}, "INSERT INTO O_DIENAS (ISN, DATUMS, FLAG) VALUES (1, '02.05.2024', 'T')",
         t.Diena, ""},
        {[](FimkorSaglabasana&) {}, "UPDATE O_PAVOUT SET PZ_BLOK='T'", t.Bloks, ""},
        {[](FimkorSaglabasana&) {}, "UPDATE O_PAVOUT SET D365_ID='X1'", t.Eksports, ""},
    };
    for (const Gadijums& g : cases) {
        SCOPED_TRACE(g.teksts.toStdString());
        // Each case commits its damage, so the locks and marks of the case before are lifted
        // first; otherwise an earlier refusal would hide the one under test.
        izpildit("DELETE FROM O_DIENAS");
        izpildit("UPDATE O_PAVOUT SET PZ_BLOK='F', D365_ID=NULL");
        if (g.sql) izpildit(QString::fromLatin1(g.sql));
        commit();
        FimkorSaglabasana s = dati();
        g.mainit(s);
        const FimkorSaglabasanasRezultats r = saglabat(s, {1, 0, 0});
        EXPECT_FALSE(r.Saglabats);
        EXPECT_EQ(r.Teksts, g.teksts);
        EXPECT_EQ(r.Fokuss, QLatin1String(g.fokuss));
        // The refusal must come before the question, so that the user is not asked about a
        // document that cannot be saved.
        EXPECT_EQ(jautats, 0);
    }
    // The last case left the waybill marked as exported. Without this reset the next save would be
    // refused for that and never reach the question.
    izpildit("DELETE FROM O_DIENAS");
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK='F', D365_ID=NULL");
    commit();
    EXPECT_EQ(stavoklis(), pirms);

    // "Aizvērt, neveidojot": not even the order mark
    FimkorSaglabasanasRezultats r = saglabat(dati(), {0, 0, 0});
    EXPECT_FALSE(r.Saglabats);
    // An empty text sets a closed question apart from a refusal, which brings a message.
    EXPECT_TRUE(r.Teksts.isEmpty());
    EXPECT_EQ(stavoklis(), pirms);

    // the receiving waybill made earlier for the order, locked or on a locked day
    const int sanem =
        ievietot("INSERT INTO O_PAVADZ (ISKLIENT, PASUT_NR, NR_PAVADZ, DAT_SANEM, PZ_BLOK) VALUES "
                 "(402, 'P-7', 'S9', '28.04.2024', 'T')");
    commit();
    EXPECT_EQ(saglabat(dati(), {}).Teksts, t.Bloks);
    izpildit("UPDATE O_PAVADZ SET PZ_BLOK='F'");
    // The locked day is 28 April, the date on the waybill found, while the request says 1 May. The
    // existing document's own date is therefore checked as well.
    izpildit("INSERT INTO O_DIENAS (ISN, DATUMS, FLAG) VALUES (1, '28.04.2024', 'T')");
    commit();
    EXPECT_EQ(saglabat(dati(), {}).Teksts, t.Diena);
    izpildit("DELETE FROM O_PAVADZ WHERE ISN=:H", {{"H", sanem}});
    izpildit("DELETE FROM O_DIENAS");
    commit();
    EXPECT_EQ(stavoklis(), pirms);

    // the sales waybill's new lines first, before any question: a viewer, and a user who may make the
    // second document but not add to sales waybills, are refused unasked
    d.LietotajaVards = QStringLiteral("JANIS");
    for (const char* tiesibas : {"11_TFFF13_TFFF18_TFFF", "11_TTTT13_TTTT18_TTFT"}) {
        // In the strings used here the outcome follows the third letter of each group: F after 18
        // refuses new sales lines, F after 11 the receiving waybill and F after 13 the transfer.
        d.LietotajaTiesibas = QString::fromLatin1(tiesibas);
        EXPECT_EQ(saglabat(dati(), {1, 0, 0}).Teksts, "Jums nav tiesību izrakstīt jaunas pavadzīmes !!!")
            << tiesibas;
        EXPECT_EQ(jautats, 0) << tiesibas;
        EXPECT_FALSE(FimkorVarSaglabat(d.LietotajaDati())) << tiesibas;
    }
    // neither second document: refused unasked too
    d.LietotajaTiesibas = QStringLiteral("11_TTFT13_TTFT18_TTTF");
    EXPECT_FALSE(FimkorVarSaglabat(d.LietotajaDati()));
    EXPECT_EQ(saglabat(dati(), {1, 0, 0}).Teksts, "Jums nav tiesību veidot saņemšanas pavadzīmes !!!");
    EXPECT_EQ(jautats, 0);
    // the second document's own right, once the answer names it
    d.LietotajaTiesibas = QStringLiteral("11_TTFT13_TTTF18_TTTF");
    // The right to one of the two second documents is enough to allow the save at first. Which one
    // the user wants is known after the question, so the refusal below can come no earlier.
    EXPECT_TRUE(FimkorVarSaglabat(d.LietotajaDati()));
    EXPECT_EQ(saglabat(dati(), {1, 0, 0}).Teksts, "Jums nav tiesību veidot saņemšanas pavadzīmes !!!");
    d.LietotajaTiesibas = QStringLiteral("11_TTTF13_TTFT18_TTTF");
    EXPECT_EQ(saglabat(dati(), {2, 102, egle}).Teksts,
              "Jums nav tiesību veidot pārvietošanas pavadzīmes !!!");
    EXPECT_EQ(stavoklis(), pirms);
}

// The save must be all or nothing. A trigger raises an error on the PRIEDE line, when MALKA has
// already been written, and the snapshot must show that the earlier rows, stock and order mark
// were undone too.
TEST_F(FimkorSaglabasanaTests, AFailurePartWayLeavesNothing) {
    const QStringList pirms = stavoklis();
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_FIM 'apturēts'"));
    commit();
    // the second sales line, after its receiving line; then the second receiving line in the writer
    for (const char* tabula : {"O_PRCOUT", "O_PRECE"}) {
        SCOPED_TRACE(tabula);
        // The goods key is put into the text because a trigger body cannot take query parameters.
        c().executeImmediate(
            QStringLiteral("CREATE OR ALTER TRIGGER ZV_FIM_BI FOR %1 BEFORE INSERT AS BEGIN IF "
                           "(NEW.ISPRECE = %2) THEN EXCEPTION ZV_FIM; END")
                .arg(QLatin1String(tabula))
                .arg(priede));
        commit();
        EXPECT_THROW(saglabat(dati(), {1, 0, 0}), core::Error);
        EXPECT_EQ(stavoklis(), pirms);
        // Dropped in each round, so that the second round fails in its own table and not in the
        // one before.
        c().executeImmediate(QStringLiteral("DROP TRIGGER ZV_FIM_BI"));
        commit();
    }
}

// The window's save asks through the question dialog and closes when the documents are written.
TEST_F(FimkorSaglabasanaTests, WindowAsksAndCloses) {
    TFimkorIzrakstisana* f = logs();
    // Each dialog that opens takes the next answer from the queue, and ran notes their names in
    // order. The save button is pressed inside the first answer, so the question opens, and the
    // second answer runs, while the window is still open.
    ui::ScriptedModal m;
    ui::ScriptedMessages zinas;
    // the window itself, then the question: a transfer without a department is refused, then chosen
    m.answers.push_back([&](QDialog&) {
        f->ParietUzRindu(2);
        f->edDaudzums->setText(QStringLiteral("5"));
        f->SaglabatRedaktoru(f->edDaudzums);
        f->shSanemPZNr->setText(QStringLiteral("S1"));
        f->SanemDatums->setDate(QDate(2024, 5, 1));
        f->btSave->click();
        return f->result();
    });
    m.answers.push_back([&](QDialog& d) {
        auto& j = dynamic_cast<TPavadzVeidsJautajums&>(d);
        EXPECT_EQ(j.cmbPrece->currentData().toInt(), 1);
        // Index -1 leaves no department chosen. The first click must then show the message and
        // keep the question open, so that the second click, with 102 chosen, can succeed.
        j.cmbNodalaNo->setCurrentIndex(-1);
        j.btParvietosana->click();
        j.cmbNodalaNo->setCurrentIndex(j.cmbNodalaNo->findData(102));
        j.cmbPrece->setCurrentIndex(j.cmbPrece->findData(egle));
        j.btParvietosana->click();
        return j.result();
    });
    EXPECT_EQ(f->Radit(), QDialog::Accepted);
    EXPECT_EQ(m.ran, (QStringList{"FimkorIzrakstisana", "PavadzVeidsJautajums"}));
    EXPECT_EQ(zinas.shown, QStringList{"Nav aizpildīta nodaļa NO !!!"});
    EXPECT_EQ(PavadzVeidsJautajums->NodalaNo, 102);
    // One sold line gives one transfer line each way.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PARPRC"), 2);
    EXPECT_EQ(pardosanasRindas().size(), 1);
    // TearDown deletes the window but not the question, which stays alive after closing so that
    // its choice can be read above.
    delete PavadzVeidsJautajums;
}

} // namespace

namespace {

// The register's command: refused on a locked date; otherwise the window gets the waybill's values,
// and after it the register shows the lines and totals it wrote.
TEST_F(FimkorSaglabasanaTests, RegisterCommandHandsOverTheWaybill) {
    // what the register's list joins
    izpildit("INSERT INTO N_MASINA (ISN, GNOS) VALUES (301, 'Auto')");
    izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (1, 'Kase')");
    izpildit("UPDATE O_PAVOUT SET PAVADZ_VAL='USD', ISMASINA=301 WHERE ISN=:P", {{"P", pav}});
    // Locks the waybill's own issue date, so the first trigger must end in the message without
    // opening a dialog.
    izpildit("INSERT INTO O_DIENAS (ISN, DATUMS, FLAG) VALUES (1, '02.05.2024', 'T')");
    commit();
    TIzrakstisana* r = GetIzrakstisana(nullptr, d);
    r->show();
    r->MakeO_PAVADZSQL(pav, true);
    ASSERT_EQ(r->Dati->TekosaPavadzime(), pav);
    r->Lappuses->setCurrentWidget(r->Zovade); // the command is on the lines' menu
    QAction* komanda = r->Darbiba(IzvelnesVards(QStringLiteral("Fimkor Mežs pasūtījuma logs")));
    ASSERT_NE(komanda, nullptr);
    ui::ScriptedModal m;
    ui::ScriptedMessages zinas;
    komanda->trigger();
    EXPECT_EQ(zinas.shown, QStringList{"Datums ir bloķēts !!!"});
    EXPECT_TRUE(m.ran.isEmpty());

    izpildit("DELETE FROM O_DIENAS");
    commit();
    m.answers.push_back([&](QDialog& d) {
        auto& f = dynamic_cast<TFimkorIzrakstisana&>(d);
        // The register is the parent, so deleting it at the end destroys this window as a child.
        EXPECT_EQ(f.parentWidget(), r);
        EXPECT_EQ(f.IsPavout, pav);
        EXPECT_EQ(f.IsKlients, 401);
        EXPECT_EQ(f.IsNodala, 101);
        EXPECT_EQ(f.PasutNr, "P-7");
        EXPECT_EQ(f.IzrPZNr, "L1");
        EXPECT_EQ(f.IzrDatums, QDate(2024, 5, 2));
        EXPECT_EQ(f.PavadzVal, "USD");
        EXPECT_EQ(f.cmbPasutNr->currentIndex(), 0);
        // Written straight into the line, past the editor that the window test goes through.
        f.Rindas[2].Daudzums = 5;
        f.shSanemPZNr->setText(QStringLiteral("S1"));
        f.SanemDatums->setDate(QDate(2024, 5, 1));
        f.btSave->click();
        return f.result();
    });
    m.answers.push_back([](QDialog& d) {
        dynamic_cast<TPavadzVeidsJautajums&>(d).btSanemsana->click();
        return d.result();
    });
    komanda->trigger();
    EXPECT_EQ(m.ran, (QStringList{"FimkorIzrakstisana", "PavadzVeidsJautajums"}));
    EXPECT_EQ(r->Dati->O_PRECE.count(), 1);
    // 5 at 40 without VAT. The register must have read the waybill again after the window closed,
    // since the line did not exist when the list was first shown.
    EXPECT_EQ(r->shSummaBezPVN->text().trimmed(), "200.00");
    EXPECT_EQ(r->Dati->O_PAVADZ.field(u"PASUT_NR").asString(), "P-7");
    delete PavadzVeidsJautajums;
    delete r;
}

} // namespace
