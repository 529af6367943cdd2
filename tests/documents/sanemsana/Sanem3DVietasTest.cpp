/*
 * Splits received waybill lines over 3D storage places and checks the lines, log, stock and header
 * total that result. The fixture adds places under one department and turns a waybill into text,
 * so a test can compare the state before and after a call as one string. Two tests call
 * SadalitPa3DVietam directly, for a full split and for refusals and a failed write; the other two
 * go through the register window, its menu commands and the place button. Throughout, IS3DVIETA 1
 * stands for pieces that found no place, while a real place is stored by its own key.
 */
#include "documents/sanemsana/Sanem3DVietas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/ui/Grid.h"
#include "sesija/Vaicajumi.h"
#include "tests/documents/sanemsana/ImportuParbaudes.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include "tests/testlib/Logi3DAizstajeji.h"
#include <QAction>
#include <QPushButton>
#include <QTabWidget>

namespace {

class Sanem3DVietas : public SanemsanaVide {
protected:
    // Adds a 3D place under nodA. The split fills the place with the smaller attalums first, and
    // vietas is the number of pieces that fit in it.
    int vieta(double attalums, double vietas) {
        return ievietot("INSERT INTO N_DEPART (GNOS, ISPARENT, FLAG_3D, ATTALUMS, VIETU_SKAITS) "
                        "VALUES ('V', :P, 'T', :A, :S)",
                        {{"P", nodA}, {"A", attalums}, {"S", vietas}});
    }
    // The lines of a waybill with the columns the parts carry, one per row in key order.
    QString rindas(int h) {
        QStringList l;
        // Key order matters: a split line is replaced by new rows, so its parts come after the
        // lines that were already there. COALESCE makes a line never given a place read as 0,
        // distinct from the marker 1.
        db::Query q(c(), "SELECT ISPRECE, DAUDZUMS, COALESCE(IS3DVIETA, 0), CITASIZM_TAJA_SK, ISSERTIF, "
                         "VALUTA, VAL_KURSS, CENA, CENA_PAP2, DEBETS, FLAG_PLZIME, PRECKOMENT "
                         "FROM O_PRECE WHERE ISPAVADZ = :H ORDER BY ISN");
        q.setParam(u"H", h);
        for (q.open(); !q.eof(); q.next()) {
            // The loop bound of 12 must match the number of selected columns, or an added column
            // would go uncompared. NULL becomes an empty string and so looks the same as blank
            // text.
            QStringList r;
            for (int i = 0; i < 12; ++i)
                r << (q.field(i).isNull() ? QString() : q.field(i).asString().trimmed());
            l << r.join('|');
        }
        return l.join('\n');
    }
    // Joins the lines, the number of log rows and the current stock, so one comparison shows that
    // a refused or failed split left none of the three changed.
    QString izraksts(int h) {
        return rindas(h) + "\n" + QString::number(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS")) + "\n" +
               tekAtlikumi();
    }
};

TEST_F(Sanem3DVietas, LineBecomesPartsOverFreePlacesWithEveryColumn) {
    const QDate dat(2026, 12, 1);
    const int v1 = vieta(1, 4), v2 = vieta(2, 3);
    const int h = galva("3D-1", dat);
    const int l = rinda(h, preceX, 10, 10, "USD", 1.5);
    izpildit("UPDATE O_PRECE SET CITASIZM_TAJA_SK = 20, CENA_PAP2 = 7, DEBETS = '2310', FLAG_PLZIME = 'T', "
             "PRECKOMENT = 'k' WHERE ISN = :L",
             {{"L", l}});
    // already placed: stays, and its piece fills one of v2's three
    const int vietota = rinda(h, preceY, 1);
    izpildit("UPDATE O_PRECE SET IS3DVIETA = :V WHERE ISN = :L", {{"V", v2}, {"L", vietota}});
    // A line with quantity 0 has nothing to place; it is passed to the split too and must come out
    // unchanged.
    const int tuksa = rinda(h, preceY, 0);
    commit();
    // Rebuilds the stock from the documents first, so the text taken next is a true baseline for
    // the comparison after the split.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const QString atlikumi = tekAtlikumi();
    const double kopsumma = skaitlis("SELECT KOPSUMMA FROM O_PAVADZ WHERE ISN = :H", {{"H", h}});

    const Sadalisana3DRezultats r = SadalitPa3DVietam(d, c(), h, {l, vietota, tuksa});
    EXPECT_EQ(r.kluda.nr, 0) << qPrintable(r.kluda.teksts);
    // Counts lines that were split, not the parts made: three lines were passed and only the X
    // line changed. The result is also marked incomplete, because some of its pieces found no
    // place.
    EXPECT_EQ(r.sadalitas, 1);
    EXPECT_TRUE(r.nepilniga);
    // The nearer v1 takes 4 of the 10 pieces, v2 has 3 - 1 = 2 left, and the remaining 4 get the
    // marker 1. CITASIZM_TAJA_SK is shared in proportion: 20 × 4 / 10 = 8, 20 × 2 / 10 = 4, then 8
    // again. The other columns are repeated on each part, and ISSERTIF is 1 there although this
    // test never sets it.
    const QString gaidits = QStringList({QString("%1|1|%2|||EUR|1|10||||").arg(preceY).arg(v2),
                                         QString("%1|0|0|||EUR|1|10||||").arg(preceY),
                                         QString("%1|4|%2|8|1|USD|1.5|10|7|2310|T|k").arg(preceX).arg(v1),
                                         QString("%1|2|%2|4|1|USD|1.5|10|7|2310|T|k").arg(preceX).arg(v2),
                                         QString("%1|4|1|8|1|USD|1.5|10|7|2310|T|k").arg(preceX)})
                                .join('\n');
    EXPECT_EQ(rindas(h), gaidits);
    // The edit is logged once under the key of the original line, even though its parts have new
    // keys; the line that already had a place gets no log row.
    EXPECT_EQ(operacijas("L", l), 1);
    EXPECT_EQ(operacijas("L", vietota), 0);
    // The parts add up to the old quantity, 4 + 2 + 4 = 10, at the same price and rate, so neither
    // the header total nor the stock may move.
    EXPECT_DOUBLE_EQ(skaitlis("SELECT KOPSUMMA FROM O_PAVADZ WHERE ISN = :H", {{"H", h}}), kopsumma);
    EXPECT_EQ(tekAtlikumi(), atlikumi);
    ImportaAtlikumiSaskan(d, [this] { return tekAtlikumi(); });

    // parts that have a place are left alone, and nothing is logged
    const int pirmsZurnala = int(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS"));
    std::vector<qint64> vietotas;
    // The condition >= 2 leaves out both lines without a place: the empty one with NULL and the
    // remainder with the marker 1.
    db::Query q(c(), "SELECT ISN FROM O_PRECE WHERE ISPAVADZ = :H AND IS3DVIETA >= 2");
    q.setParam(u"H", h);
    for (q.open(); !q.eof(); q.next())
        vietotas.push_back(q.field(0).asInt());
    q.close();
    const Sadalisana3DRezultats otrs = SadalitPa3DVietam(d, c(), h, vietotas);
    EXPECT_EQ(otrs.sadalitas, 0);
    EXPECT_FALSE(otrs.nepilniga);
    EXPECT_EQ(rindas(h), gaidits);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS"), pirmsZurnala);
}

// Refusals come back as text in kluda, while a database failure is thrown as core::Error; in both
// cases the snapshot must stay the same.
TEST_F(Sanem3DVietas, RefusalsAndAFailurePartWayChangeNothing) {
    const QDate dat(2026, 12, 1);
    vieta(1, 2);
    const int h = galva("3D-2", dat);
    const int l = rinda(h, preceX, 5);
    const int bloketa = galva("3D-3", dat, 0, 0, "PZ_BLOK='T'");
    const int lb = rinda(bloketa, preceX, 5);
    // An O_DIENAS row with FLAG 'T' locks that day, so the waybill dated on it is refused because
    // of its date, not because of PZ_BLOK.
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'T')", {{"D", QDate(2026, 11, 2)}});
    const int slegta = galva("3D-4", QDate(2026, 11, 2));
    const int ls = rinda(slegta, preceX, 5);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    const struct {
        int h;
        std::vector<qint64> rindas;
        const char* teksts;
    } gadijumi[] = {
        {bloketa, {lb}, "Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!"},
        {slegta, {ls}, "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"},
        {h, {}, "Nav iezīmētas zovade, kurām piešķirt 3 D vietu !!!"},
    };
    for (const auto& g : gadijumi) {
        const QString pirms = izraksts(g.h);
        EXPECT_EQ(SadalitPa3DVietam(d, c(), g.h, g.rindas).kluda.teksts, QString::fromUtf8(g.teksts));
        EXPECT_EQ(izraksts(g.h), pirms);
    }
    // a line of another waybill is not touched through this one
    EXPECT_EQ(SadalitPa3DVietam(d, c(), h, {lb}).sadalitas, 0);

    // the second part fails: the line, not a half of its parts, is what stays
    definet({"CREATE EXCEPTION E_SAN_3D 'tests'",
             "CREATE TRIGGER T_SAN_3D FOR O_PRECE BEFORE INSERT AS BEGIN IF (NEW.IS3DVIETA = 1) THEN "
             "EXCEPTION E_SAN_3D; END"});
    // The place holds 2 of the 5 pieces, so the first part is inserted and the trigger stops the
    // second, the remaining 3 with the marker 1. An equal snapshot shows that the first part was
    // undone as well.
    const QString pirms = izraksts(h);
    EXPECT_THROW(SadalitPa3DVietam(d, c(), h, {l}), core::Error);
    EXPECT_EQ(izraksts(h), pirms);
}

// The same split started from the register. With no row marked the command only shows the message,
// and the current row is not used instead.
TEST_F(Sanem3DVietas, RegisterMenuSplitsMarkedLines) {
    const int v1 = vieta(1, 2);
    const int h = galva("3D-5", QDate(2026, 12, 1));
    const int l = rinda(h, preceX, 3);
    To_pavadz* f = logs();
    ASSERT_TRUE(o_pavadzDati->O_PAVADZ.locate(u"ISN", h));
    f->Lapas->setCurrentWidget(f->tabPreces);
    QAction* a = f->Komandas->action("Sadalit3D");
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    EXPECT_EQ(zinas.shown.last(), QString::fromUtf8("Nav iezīmētas zovade, kurām piešķirt 3 D vietu !!!"));
    db::DataSet* ds = f->grdO_PRECE->dataSet();
    ASSERT_TRUE(ds->locate(u"ISN", l));
    f->grdO_PRECE->markRow(ds->row());
    a->trigger();
    // Two of the 3 pieces fit in the place and one does not, hence the message about an incomplete
    // split. The grid's data set then holds both parts, so it was reloaded after the split.
    EXPECT_EQ(zinas.shown.last(), QString::fromUtf8("Visām precēm neizdevās piešķirt 3D sadalījumu !!!"));
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ = :H AND IS3DVIETA = :V",
                       {{"H", h}, {"V", v1}}),
              1);
    EXPECT_EQ(ds->count(), 2);
}

TEST_F(Sanem3DVietas, RegisterReportAndPlaceButton) {
    const int v = vieta(1, 5);
    izpildit("UPDATE N_DEPART SET GNOS = 'R1-S2-3' WHERE ISN = :V", {{"V", v}});
    const int h = galva("3D-6", QDate(2026, 12, 1));
    const int l = rinda(h, preceX, 3);
    SetWindowOpener(&testlib::atvert3DLogus);
    To_pavadz* f = logs();
    ASSERT_TRUE(o_pavadzDati->O_PAVADZ.locate(u"ISN", h));
    f->Lapas->setCurrentWidget(f->tabPreces);
    testlib::Atskaite3D atskaite;
    QAction* a = f->Komandas->action("Atskaite3D");
    ASSERT_TRUE(a->isEnabled());
    // NULL and the marker 1 both mean that the line has no place, so the report is refused for
    // each, with one message and no document.
    for (const char* bez : {"NULL", "1"}) {
        izpildit(QStringLiteral("UPDATE O_PRECE SET IS3DVIETA = %1 WHERE ISN = :L").arg(QLatin1String(bez)),
                 {{"L", l}});
        commit();
        zinas.shown.clear();
        a->trigger();
        EXPECT_EQ(zinas.shown, QStringList{QString::fromUtf8(
                                   "Nav aizpildītas novietošanas vietas, atskaiti izveidot nevar !!!")});
    }
    EXPECT_TRUE(atskaite.dokumenti.isEmpty());

    // the button: a browsed line opens nothing; an edited one takes the chosen place, stored on save
    f->MakeO_ZOVADEQL(l);
    ui::ScriptedModal modals;
    ASSERT_TRUE(f->bt3DVieta->isEnabled());
    db::DataSet& r = o_pavadzDati->O_PRECE;
    ASSERT_TRUE(r.locate(u"ISN", l));
    f->bt3DVieta->click();
    EXPECT_TRUE(modals.ran.isEmpty());
    f->BtEditPRClick();
    ASSERT_EQ(r.state(), db::DataSet::State::Edit);
    // The scripted answer is used up by the next dialog that opens, so it must be queued before
    // the click.
    modals.answers.push_back(testlib::izveletVietu(1, v));
    f->bt3DVieta->click();
    EXPECT_EQ(modals.ran.size(), 1);
    EXPECT_EQ(r.field(u"IS3DVIETA").asInt(), v);
    EXPECT_EQ(f->sh3DVieta->text(), "R1-S2-3");
    r.post();
    commit();
    EXPECT_EQ(skaitlis("SELECT IS3DVIETA FROM O_PRECE WHERE ISN = :L", {{"L", l}}), v);

    // The last refusal left its message in the list; without clearing it the check for no message
    // would fail.
    zinas.shown.clear();
    a->trigger();
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('|').toStdString();
    EXPECT_EQ(atskaite.dokumenti, QStringList{QStringLiteral("%1/1").arg(h)});
    EXPECT_EQ(atskaite.savienojums, &o_pavadzDati->conn());
    EXPECT_EQ(atskaite.prieksskati, 1);
}

} // namespace
