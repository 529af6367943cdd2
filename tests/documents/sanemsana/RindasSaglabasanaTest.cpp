#include "documents/sanemsana/RindasSaglabasana.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/SaveScope.h"
#include "sesija/Vaicajumi.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include <QScopeGuard>

class RindasSaglabasana : public SanemsanaVide {
protected:
    PavadzRindasGalva galvasDati(int h) {
        PavadzRindasGalva g;
        g.nodala = nodA;
        g.klients = piegadatajs;
        g.sanem = QDate(2024, 3, 5);
        g.nelegaliz = "F";
        g.nrPavadz = "R1";
        (void)h;
        return g;
    }
    int jaunaRinda(db::DataSet& r, int h, int prece, double daudz) {
        r.append();
        r.field(u"ISPAVADZ").setValue(h);
        r.field(u"ISPRECE").setValue(prece);
        r.field(u"DAUDZUMS").setValue(daudz);
        r.field(u"CENA").setValue(2.0);
        r.field(u"ATLAIDE").setValue(0.0);
        r.field(u"NODOKLIS").setValue(21.0);
        r.field(u"VAL_KURSS").setValue(1.0);
        return SaglabatRindu(d, r, galvasDati(h), {}, d.LietotajaVards);
    }
    // the current stock equals a rebuild from the documents
    void atlikumiSaskan(const char* kur) {
        SCOPED_TRACE(kur);
        const QString pec = tekAtlikumi();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        EXPECT_EQ(pec, tekAtlikumi());
    }
};

TEST_F(RindasSaglabasana, JaunaLabotaUnDzestaSaskanArAtlikumuParrekinu) {
    const int h = galva("R1", QDate(2024, 3, 5));
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    To_pavadzDati dati(c());
    db::DataSet& r = dati.O_PRECE;
    r.setParam("ISPAVADZ", h);
    r.open();

    const int r1 = jaunaRinda(r, h, preceX, 5);
    EXPECT_GT(r1, 10);
    EXPECT_EQ(r.field(u"ISN").asInt(), r1);
    EXPECT_TRUE(tekAtlikumi().contains(QString("%1/%2/F=5").arg(preceX).arg(nodA)))
        << qPrintable(tekAtlikumi());
    EXPECT_EQ(operacijas("J", r1), 1);
    EXPECT_EQ(skaitlis("SELECT CAST(KONTS AS INTEGER) FROM N_KLPREC WHERE ISN=:P", {{"P", preceX}}),
              20240305);
    atlikumiSaskan("jauna");

    // a second receipt on another day keeps the first receipt date
    PavadzRindasGalva cits = galvasDati(h);
    cits.sanem = QDate(2024, 4, 1);
    r.append();
    r.field(u"ISPAVADZ").setValue(h);
    r.field(u"ISPRECE").setValue(preceX);
    r.field(u"DAUDZUMS").setValue(1.0);
    const int r2 = SaglabatRindu(d, r, cits, {}, d.LietotajaVards);
    EXPECT_EQ(skaitlis("SELECT CAST(KONTS AS INTEGER) FROM N_KLPREC WHERE ISN=:P", {{"P", preceX}}),
              20240305);

    // the edited line changes its goods: the old quantity leaves the old goods
    ASSERT_TRUE(r.locate(u"ISN", r1));
    r.edit();
    r.field(u"ISPRECE").setValue(preceY);
    r.field(u"DAUDZUMS").setValue(3.0);
    EXPECT_EQ(SaglabatRindu(d, r, galvasDati(h), {preceX, 5}, d.LietotajaVards), r1);
    EXPECT_EQ(operacijas("L", r1), 1);
    const QString pec = tekAtlikumi();
    EXPECT_TRUE(pec.contains(QString("%1/%2/F=1").arg(preceX).arg(nodA))) << qPrintable(pec);
    EXPECT_TRUE(pec.contains(QString("%1/%2/F=3").arg(preceY).arg(nodA))) << qPrintable(pec);
    atlikumiSaskan("labota");

    // deleting both, with an order line linked to one of them
    const int pas = ievietot("INSERT INTO O_PASPAV (ISKLIENT) VALUES (:K)", {{"K", piegadatajs}});
    const int pasRinda = ievietot(
        "INSERT INTO O_PASPRC (ISPASPAV, ISPASPRC_SAIST, ATKR_DAUDZ, ISPRECE) VALUES (:H, :R, 2, :P)",
        {{"H", pas}, {"R", r1}, {"P", preceY}});
    commit();
    {
        // one who may add and edit but not delete: refused, nothing deleted
        testlib::kaLietotajs(d, QStringLiteral("SKATITAJS"), QStringLiteral("11_TTTF"), [&] {
            EXPECT_THROW(DzestRindas(d, c(), {r1, r2}, galvasDati(h)), TiesibuAtteikums);
        });
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ=:H", {{"H", h}}), 2);
    }
    DzestRindas(d, c(), {r1, r2}, galvasDati(h));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ=:H", {{"H", h}}), 0);
    EXPECT_EQ(operacijas("D", r1) + operacijas("D", r2), 2);
    EXPECT_EQ(tekAtlikumi(), QString());
    // the order gives back no more than it had delivered
    EXPECT_EQ(skaitlis("SELECT ATKR_DAUDZ FROM O_PASPRC WHERE ISN=:R", {{"R", pasRinda}}), 0);
    atlikumiSaskan("dzēstas");
}

TEST_F(RindasSaglabasana, NeizdevusiesRakstisanaNeatstajNeRinduNeKustibu) {
    definet(
        {"CREATE EXCEPTION E_SAN_RINDA 'rinda'",
         "CREATE TRIGGER T_SAN_RINDA FOR O_PRECE BEFORE INSERT OR UPDATE AS BEGIN IF (NEW.DAUDZUMS = 666) "
         "THEN EXCEPTION E_SAN_RINDA; END",
         "CREATE TRIGGER T_SAN_ATLIK FOR O_TEKATLIK BEFORE INSERT OR UPDATE AS BEGIN IF (NEW.ATLIKUMS = 777) "
         "THEN EXCEPTION E_SAN_RINDA; END"});
    const int h = galva("R1", QDate(2024, 3, 5));
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const QString pirms = tekAtlikumi();
    const double zurnals = skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS");
    To_pavadzDati dati(c());
    db::DataSet& r = dati.O_PRECE;
    r.setParam("ISPAVADZ", h);
    r.open();
    // the post fails: the line stays open for another try
    EXPECT_THROW(jaunaRinda(r, h, preceX, 666), core::Error);
    EXPECT_EQ(r.state(), db::DataSet::State::Insert);
    r.cancel();
    // the post passes, the stock fails: the line goes with it
    EXPECT_THROW(jaunaRinda(r, h, preceX, 777), core::Error);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ=:H", {{"H", h}}), 0);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS"), zurnals);
    EXPECT_EQ(tekAtlikumi(), pirms);
    // an edit whose post fails leaves the stored line and its stock
    r.close();
    r.open();
    const int r1 = jaunaRinda(r, h, preceX, 5);
    const QString ar5 = tekAtlikumi();
    ASSERT_TRUE(r.locate(u"ISN", r1));
    r.edit();
    r.field(u"DAUDZUMS").setValue(666.0);
    EXPECT_THROW(SaglabatRindu(d, r, galvasDati(h), {preceX, 5}, d.LietotajaVards), core::Error);
    EXPECT_EQ(r.state(), db::DataSet::State::Edit);
    EXPECT_EQ(tekAtlikumi(), ar5);
    EXPECT_EQ(skaitlis("SELECT DAUDZUMS FROM O_PRECE WHERE ISN=:R", {{"R", r1}}), 5);
    r.cancel();
}

// Another workstation holds the goods' stock row while a line is saved. Held briefly, the line's
// save waits it out by itself, each pause with its attempt undone (a pause with a save open does not
// wait at all, and the clerk would be refused at once); held past every attempt, the clerk gets the
// message naming the goods and nothing of the line is saved, the line still open for another try.
TEST_F(RindasSaglabasana, CitaDarbaVietaTurAtlikumu) {
    const int h = galva("R1", QDate(2024, 3, 5));
    commit();
    To_pavadzDati dati(c());
    db::DataSet& r = dati.O_PRECE;
    r.setParam("ISPAVADZ", h);
    r.open();
    jaunaRinda(r, h, preceX, 1); // the goods' stock row exists, so holding it is a real lock
    std::unique_ptr<db::Connection> cits = tdb.connect();
    const auto vecaPauze = rakstitaji::Pauze();
    const auto atjaunot = qScopeGuard([&] { rakstitaji::Pauze() = vecaPauze; });
    for (const bool atlaist : {true, false}) {
        SCOPED_TRACE(atlaist ? "held briefly" : "held past every attempt");
        db::Query tur(*cits, "UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS WHERE ISPRECE = :P");
        tur.setParam(u"P", preceX);
        tur.exec();
        int pauzes = 0, arAtvertuSaglabasanu = 0;
        rakstitaji::Pauze() = [&](int) {
            if (db::SaveScope::openOnThisThread()) {
                ++arAtvertuSaglabasanu; // the real pause returns at once here
                return;
            }
            if (++pauzes == 2 && atlaist) cits->shared().commitRetaining();
        };
        const QString pirms = tekAtlikumi();
        const double rindas = skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ=:H", {{"H", h}});
        const double zurnals = skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS");
        if (atlaist) {
            EXPECT_GT(jaunaRinda(r, h, preceX, 4), 0);
            EXPECT_EQ(pauzes, 2);
            EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ=:H", {{"H", h}}), rindas + 1);
            atlikumiSaskan("after the wait");
        } else {
            try {
                jaunaRinda(r, h, preceX, 4);
                ADD_FAILURE() << "saved over a held row";
            } catch (const rakstitaji::Konflikts& e) {
                EXPECT_EQ(e.prece(), preceX);
                EXPECT_TRUE(e.message().contains("X1")) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains("atlikumu šobrīd maina cita darba vieta"))
                    << e.message().toStdString();
            }
            EXPECT_EQ(pauzes, rakstitaji::KonfliktaMeginajumi - 1);
            EXPECT_EQ(r.state(), db::DataSet::State::Insert);
            r.cancel();
            EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ=:H", {{"H", h}}), rindas);
            EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS"), zurnals);
            EXPECT_EQ(tekAtlikumi(), pirms);
            cits->shared().rollbackRetaining();
        }
        EXPECT_EQ(arAtvertuSaglabasanu, 0) << "a pause taken with the attempt's save still open";
    }
}

// Lines written by the writer (totals once at its save), then a line saved, edited and deleted
// through the register's line save: each time the header holds the totals the triggers give.
TEST_F(RindasSaglabasana, TotalsAfterTheWriterAndTheLineSavesAreTheTriggersTotals) {
    testlib::PrecuAizstajejs preces;
    const int h = galva("R1", QDate(2024, 3, 5));
    commit();
    auto summas = [&] {
        db::Query q(c(), QStringLiteral("SELECT BEZPVNSUMMA, PVNSUMMA, KOPSUMMA, PARDKOPSUMMA, PARDPVNSUMMA, "
                                        "PARDBEZPVNSUMMA, VALUTBEZPVNSUM, VALUTARPVNSUM FROM O_PAVADZ WHERE "
                                        "ISN = :H"));
        q.setParam(u"H", h);
        q.open();
        QStringList v;
        for (int i = 0; i < q.fieldCount(); ++i)
            v << q.field(i).asString();
        return v.join(u'|');
    };
    auto saskan = [&](const char* kur) {
        SCOPED_TRACE(kur);
        const QString bija = summas();
        izpildit("EXECUTE PROCEDURE UPD_O_PAVADZ_SUM(:H)", {{"H", h}});
        EXPECT_EQ(bija, summas());
        EXPECT_NE(bija.section(u'|', 2, 2).toDouble(), 0.0) << qPrintable(bija);
    };
    {
        TO_preceTable w(c(), d.LietotajaDati(), d.FirmasDati());
        w.ISPAVADZ = h;
        for (const auto& [p, cena, daudz] : {std::tuple{preceX, 2.675, 3.0}, {preceY, 0.125, 7.0}}) {
            w.ISPRECE = p;
            w.CENA = cena;
            w.DAUDZUMS = daudz;
            w.O_PRECEInsert();
        }
        w.Saglabat();
    }
    saskan("rakstitajs");
    To_pavadzDati dati(c());
    db::DataSet& r = dati.O_PRECE;
    r.setParam("ISPAVADZ", h);
    r.open();
    const int jauna = jaunaRinda(r, h, preceX, 5);
    saskan("jauna");
    ASSERT_TRUE(r.locate(u"ISN", jauna));
    r.edit();
    r.field(u"DAUDZUMS").setValue(1.005);
    SaglabatRindu(d, r, galvasDati(h), {preceX, 5}, d.LietotajaVards);
    saskan("labota");
    DzestRindas(d, c(), {jauna}, galvasDati(h));
    saskan("dzesta");
    atlikumiSaskan("beigas");
}

// Lines inserted one by one with the totals triggers on, as a bulk fill does: every insert sums the
// whole waybill again, and a waybill of 50 lines keeps its exact totals.
TEST_F(RindasSaglabasana, TriggersKeepTheTotalsOfAFiftyLineWaybill) {
    const int h = galva("R50", QDate(2024, 3, 5));
    db::Query ins(c(),
                  QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, PARD_CENA, "
                                 "NODOKLIS, ATLAIDE, VAL_KURSS) VALUES (:H, :P, 10, 1.5, 2.42, 21, -10, 1)"));
    for (int j = 0; j < 50; ++j) {
        ins.setParams({{"H", h}, {"P", j % 2 ? preceY : preceX}});
        ins.exec();
    }
    commit();
    db::Query q(
        c(),
        QStringLiteral("SELECT BEZPVNSUMMA, PVNSUMMA, KOPSUMMA, PARDKOPSUMMA FROM O_PAVADZ WHERE ISN = :H"));
    q.setParam(u"H", h);
    q.open();
    EXPECT_DOUBLE_EQ(q.field(0).asDouble(), 675.0); // 50 × 10 × 1.50 less 10 %
    EXPECT_DOUBLE_EQ(q.field(1).asDouble(), 141.75);
    EXPECT_DOUBLE_EQ(q.field(2).asDouble(), 816.75);
    EXPECT_DOUBLE_EQ(q.field(3).asDouble(), 1210.0);
}
