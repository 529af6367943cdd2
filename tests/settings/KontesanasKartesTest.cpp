/*
 * Drives the editor of the posting maps and the import of Horizon workbooks against a test
 * database. One form class serves the maps, each described by a KontesanasKarte that names its
 * table and decides whether typing alone starts an edit; edits and deletes are logged in
 * O_OPERACIJAS. The import finds its columns by heading, fills O_QUIVOKONTI and passes its
 * messages to a callback. A missing heading ends the run, while a row that can't be matched is
 * skipped.
 */
#include "platform/office/XlsxWriter.h"
#include "platform/ui/FileDialogs.h"
#include "settings/HorizonImports.h"
#include "settings/KontesanasKartesForm.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

class KontesanasKartesTest : public BibliotekasVide {
protected:
    QString teksts(const QString& sql, const db::Params& p = {}) {
        return db::scalar<db::Value>(c(), sql, p).toString();
    }
    ui::ScriptedMessages zinas;
};

TEST_F(KontesanasKartesTest, NewEditDeleteWithStampsLogAndCursorOnTheSavedRow) {
    for (const KontesanasKarte* k : {&IzrakstisanasKarte(), &SanemsanasKarte(), &ParvietosanasKarte()}) {
        SCOPED_TRACE(k->tabula);
        const QString t = QString::fromLatin1(k->tabula);
        // Every round makes its own department, because it deletes that department near its end.
        const int n = nodala();
        TKontesanasKarteForm f(nullptr, c(), d.LietotajaDati(), *k);
        f.btJauns->click();
        f.edNosaukums->setText(QStringLiteral("Zeta"));
        f.cbNodala->setCurrentIndex(f.cbNodala->findData(n));
        f.teksti.first()->setText(QStringLiteral("6110"));
        f.btSaglabat->click();
        f.btJauns->click();
        // No department is chosen this time, and the row is saved under department 1, as checked
        // below.
        f.edNosaukums->setText(QStringLiteral("Alfa"));
        f.btSaglabat->click();
        ASSERT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join('|').toStdString();
        ASSERT_EQ(f.rezgis->rowCount(), 2);
        // the cursor stands on the saved row, though it sorts first
        EXPECT_EQ(f.rezgis->currentRow(), 0);
        EXPECT_EQ(f.rezgis->item(0, 0)->text(), QStringLiteral("Alfa"));
        const int alfa = f.TekosaAtslega();
        EXPECT_EQ(teksts(QStringLiteral("SELECT IEVKODS || '/' || EDITKODS FROM %1 WHERE ISN = :I").arg(t),
                         {{"I", alfa}}),
                  QStringLiteral("ADMIN/ADMIN"));
        EXPECT_EQ(skaitlis(QStringLiteral("SELECT ISNODALA FROM %1 WHERE ISN = :I").arg(t), {{"I", alfa}}),
                  1);

        // edit the other row: the log row names the change
        f.rezgis->setCurrentCell(1, 0);
        // Row 1 is Zeta, since Alfa sorts before it. Its key is kept to show that the cursor is on
        // the same row after the save.
        const int zeta = f.TekosaAtslega();
        f.btLabot->click();
        f.teksti.first()->setText(QStringLiteral("6120"));
        f.btSaglabat->click();
        EXPECT_EQ(f.TekosaAtslega(), zeta);
        // teksti is keyed by column name, so firstKey gives the column behind the box just filled,
        // whichever map is open.
        EXPECT_EQ(teksts(QStringLiteral("SELECT %1 FROM %2 WHERE ISN = :I").arg(f.teksti.firstKey(), t),
                         {{"I", zeta}}),
                  QStringLiteral("6120"));
        EXPECT_TRUE(
            teksts(QStringLiteral("SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE BAZE = :T AND TAUSTINS = 'L'"),
                   {{"T", t}})
                .contains(QStringLiteral("6110->6120")));

        // empty name refused, the row stays in edit
        f.btJauns->click();
        f.btSaglabat->click();
        EXPECT_EQ(zinas.shown.value(0), QStringLiteral("Nav ievadīts nosaukums !!!"));
        EXPECT_TRUE(f.Labo());
        // Ends the refused edit; otherwise the form would still be in edit when the list is opened
        // again.
        f.Atcelt();
        zinas.clear();

        // a deleted department's rows are no longer listed
        izpildit(QStringLiteral("DELETE FROM N_DEPART WHERE ISN = :N"), {{"N", n}});
        // Zeta belonged to the deleted department n, so Alfa, under department 1, is the row that
        // stays.
        f.Atvert();
        EXPECT_EQ(f.rezgis->rowCount(), 1);

        // The delete asks first, so the answer must be waiting before the click.
        zinas.answers = {ui::Yes};
        f.btDzest->click();
        EXPECT_EQ(f.rezgis->rowCount(), 0);
        EXPECT_EQ(
            skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = :T AND TAUSTINS = 'D'"),
                     {{"T", t}}),
            1);
        zinas.clear();
        f.btDzest->click();
        EXPECT_EQ(zinas.shown, QStringList{QStringLiteral("Nav datu, ko dzēst !!!")});
        zinas.clear();
    }
}

TEST_F(KontesanasKartesTest, TypingStartsAnEditOnlyWhereTheMapAllowsIt) {
    ievietot(QStringLiteral("INSERT INTO O_IZRKONTI (GNOS, ISNODALA) VALUES ('A', 1)"));
    ievietot(QStringLiteral("INSERT INTO O_PARVKONTI (GNOS, ISNODALA) VALUES ('A', 1)"));
    TKontesanasKarteForm izr(nullptr, c(), d.LietotajaDati(), IzrakstisanasKarte());
    // Neither form has had its edit button pressed. The first map keeps the name box shut until
    // then, the second lets the user type at once.
    EXPECT_FALSE(izr.edNosaukums->isEnabled());
    TKontesanasKarteForm parv(nullptr, c(), d.LietotajaDati(), ParvietosanasKarte());
    ASSERT_TRUE(parv.edNosaukums->isEnabled());
    parv.edNosaukums->selectAll();
    // The selection makes B replace A instead of joining it. QLineEdit::insert sends textEdited,
    // which setText does not, so it can stand in for typing.
    parv.edNosaukums->insert(QStringLiteral("B"));
    EXPECT_TRUE(parv.Labo());
    parv.btSaglabat->click();
    EXPECT_EQ(teksts(QStringLiteral("SELECT GNOS FROM O_PARVKONTI")), QStringLiteral("B"));
}

class HorizonTest : public KontesanasKartesTest {
protected:
    QString darbgramata(const QString& lapa, const QStringList& lauki,
                        const QVector<QVector<QVariant>>& rindas) {
        const QString cels = dir.filePath(QStringLiteral("h%1.xlsx").arg(++nr));
        office::XlsxWriter w(cels);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and won't compile in a
        // function that returns one.
        EXPECT_TRUE(w.addSheet(lapa));
        QVector<QVariant> galva;
        for (const QString& l : lauki)
            galva << l;
        w.writeRow(galva);
        for (const auto& r : rindas)
            w.writeRow(r);
        EXPECT_TRUE(w.close());
        return cels;
    }
    QStringList zinojumi;
    std::function<void(const QString&)> zinot = [this](const QString& t) { zinojumi << t; };
    QTemporaryDir dir;
    int nr = 0;
};

TEST_F(HorizonTest, ImportReportsSkipsAndASecondRunAddsNoRow) {
    const int n = nodala();
    const int apm =
        ievietot(QStringLiteral("INSERT INTO O_APMKONTI (NOSAUKUMS, ISNODALA) VALUES ('Banka', 1)"));
    const QStringList lauki{"GNOS",      "ISNODALA",   "Sistēmas ID", "PK_NOM",       "Kods",
                            "Nosaukums", "PK_NDARAPR", "OPERACIJA",   "ISAPMAKSVEIDS"};
    const QString kods = QStringLiteral("Saņemšana - Prece ar 21% PVN");
    // S1 is the row that gets written. S2 and S3 share the unknown department 999, which is
    // reported once for both. S4 has an unknown name, S5 a payment kind 0 that doesn't exist, and
    // S6 is passed over without a message.
    const QVector<QVector<QVariant>> rindas{
        {kods, n, "S1", " N1 ", "K1", "Nos", "5710", "OP", apm},
        {kods, 999, "S2", "", "", "", "", "", apm},
        {kods, 999, "S3", "", "", "", "", "", apm},
        {"Nezināms", n, "S4", "", "", "", "", "", apm},
        {QStringLiteral("Izrakstīšana - Pašizmaksa"), n, "S5", "", "", "", "", "", 0},
        {QStringLiteral("Izrakstīšana - R1"), 0, "S6", "", "", "", "", "", apm},
    };
    // The cancelled import undoes its batch. Seed rows left uncommitted could be lost with it, and
    // the later runs need them.
    commit();
    // stopped at its second row, the running batch is undone and the clerk told that nothing stays
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    EXPECT_EQ(
        ImportetHorizonSagatavi(c(), darbgramata("Sagatave", lauki, rindas), d.LietotajaDati(), zinot, stop),
        0);
    EXPECT_EQ(zinojumi, QStringList{QStringLiteral("Pārtraukts: saglabātas 0 rindas")});
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_QUIVOKONTI")), 0);
    // The sheet name is accepted with and without the closing $. The second round imports the same
    // rows again and also returns 1, yet the table still holds a single row.
    for (const QString& lapa : {QStringLiteral("Sagatave"), QStringLiteral("Sagatave$")}) {
        zinojumi.clear();
        const int rakstitas =
            ImportetHorizonSagatavi(c(), darbgramata(lapa, lauki, rindas), d.LietotajaDati(), zinot);
        EXPECT_EQ(rakstitas, 1) << lapa.toStdString();
        EXPECT_EQ(zinojumi, (QStringList{QStringLiteral("Nav atrasta nodaļa pēc ISNODALA=999"),
                                         QStringLiteral("Nav atrasts sarasktā nosaukums Nezināms"),
                                         QStringLiteral("Nav atrasts apmaksas veids pēc ISAPMAKSVEIDS=0")}))
            << zinojumi.join('|').toStdString();
    }
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_QUIVOKONTI")), 1);
    // Traced from row S1: Sistēmas ID gives S1, then PK_NOM, Kods and Nosaukums are joined with
    // bars as N1|K1|Nos, the spaces around N1 trimmed, and PK_NDARAPR gives 5710.
    EXPECT_EQ(teksts(QStringLiteral(
                  "SELECT TIPS || '/' || PAMATS || '/' || DEBETS || '/' || OPERACIJA FROM O_QUIVOKONTI")),
              QStringLiteral("S1/N1|K1|Nos/5710/OP"));
}

TEST_F(HorizonTest, EachMissingColumnEndsTheImportWithItsMessage) {
    const QStringList visi{"GNOS", "ISNODALA",  "Sistēmas ID", "PK_NOM",
                           "Kods", "Nosaukums", "OPERACIJA",   "ISAPMAKSVEIDS"};
    // PK_NOM, Kods and Nosaukums share one message, and Kods is removed on behalf of the three.
    const std::pair<QString, QString> gadijumi[] = {
        {"GNOS", "Nav atrasts lauks GNOS, imports pārtraukts !!!"},
        {"ISNODALA", "Nav atrasts lauks ISNODALA, imports pārtraukts !!!"},
        {"Sistēmas ID", "Nav atrasts lauks Sistēmas ID, imports pārtraukts !!!"},
        {"Kods", "Nav atrasts kāds no laukiem PK_NOM, Kods vai Nosaukums, imports pārtraukts !!!"},
        {"OPERACIJA", "Nav atrasts lauks OPERACIJA, imports pārtraukts !!!"},
        {"ISAPMAKSVEIDS", "Nav atrasts lauks ISAPMAKSVEIDS, imports pārtraukts !!!"},
    };
    for (const auto& [trukst, zina] : gadijumi) {
        QStringList lauki = visi;
        lauki.removeAll(trukst);
        QVector<QVariant> rinda;
        // An x is no known department or name, so a run that went on to the rows would be expected
        // to complain about them. The single message shows that it stopped at the headings.
        for (int i = 0; i < lauki.size(); ++i)
            rinda << QStringLiteral("x");
        zinojumi.clear();
        EXPECT_EQ(ImportetHorizonSagatavi(c(), darbgramata("S", lauki, {rinda}), d.LietotajaDati(), zinot),
                  0);
        EXPECT_EQ(zinojumi, QStringList{zina});
    }
}

} // namespace
