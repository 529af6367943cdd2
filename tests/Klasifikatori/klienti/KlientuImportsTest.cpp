/*
 * Runs the client, account, Omniva and unit imports, and the two exports, on small files written
 * to a temporary folder, then reads the database or the exported sheet back to see what was
 * stored. Two kinds of failure are kept apart: a refused row goes to a callback and is counted
 * while the import carries on, whereas a broken file, a database error or a missing bank right
 * throws. The tests also pin what stays in the database after such an end, which differs between
 * the batched client import and the all-or-nothing account import.
 */
#include "Klasifikatori/klienti/KlientuImports.h"
#include "Klasifikatori/klienti/KlientuEksports.h"
#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "tests/Klasifikatori/klienti/KlientuVide.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/OuterFiles.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// the clients' list makes the client card beside it: the fixture takes both away with the database
class KlientuImports : public KlientuVide {
protected:
    QString lapa(const QVector<QVector<QVariant>>& rindas) { return rakstitLapu(dir, n, rindas); }
    // Reads the value as text whatever its column type, which is why numbers below are compared
    // with strings such as "2.5".
    QString kol(const QString& sql, const db::Params& p = {}) { return db::scalar<QString>(c(), sql, p); }
    int skaits(const QString& sql, const db::Params& p = {}) { return int(skaitlis(sql, p)); }

    QTemporaryDir dir;
    int n = 0;
    QStringList kludas;
    // Receives the text of each refused row. The texts pile up over all the imports of one test,
    // so a test that runs several must count or clear them in between.
    ImportaRindasKluda kluda = [this](const QString& z) { kludas << z; };
};

// Covers both ways of finding the client a row belongs to: the fourth argument 1 looks it up by
// REGNR, 2 by ISN. A row that finds clients updates them, and one that finds none adds a client.
TEST_F(KlientuImports, PecRegNrAtjaunoUnPievieno) {
    const int k1 = ievietot("INSERT INTO N_KLIENT (GNOS, REGNR, PIRCEJS) VALUES ('Vecais 1', 'LV1', 'T')");
    const int k2 = ievietot("INSERT INTO N_KLIENT (GNOS, REGNR, PIRCEJS) VALUES ('Vecais 2', 'LV1', 'T')");
    commit();
    // Two clients share LV1 and the sheet writes it with spaces around, so the first row must be
    // trimmed and then change both. The third row has an empty first cell, which ends the reading
    // there: LV8 below it is never reached, although it is complete.
    const QString f =
        lapa({{"GNOS", "REGNR", "ISKLGRUPA", "ISBANKA_KODS", "ISBANKA", "ISN", "IEVKODS", "ATLAIDE"},
              {"O'Brien", " LV1 ", "Jauna grupa", "HABALV22", "Swedbank", 999, "CITS", 2.5},
              {"Jauns \"A\"", "LV9", "0", QVariant(), "Nav", QVariant(), QVariant(), QVariant()},
              {QVariant(), "LV7", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
              {"Aiz tukšās", "LV8", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}});
    EXPECT_EQ(KlientiNoXLS(c(), d.LietotajaDati(), f, 1, kluda).nepievienoti, 0);
    EXPECT_EQ(kludas, QStringList());
    // The group was only a name in the sheet; the import made its card, at the top level, and the
    // clients hold its key.
    const int grupa =
        db::scalar<int>(c(), "SELECT ISN FROM N_KLGRUP WHERE GNOS='Jauna grupa' AND ISPARENT=0");
    ASSERT_GT(grupa, 0);
    for (int k : {k1, k2}) {
        EXPECT_EQ(kol("SELECT GNOS FROM N_KLIENT WHERE ISN=:I", {{"I", k}}), "O Brien");
        EXPECT_EQ(kol("SELECT ISKLGRUPA FROM N_KLIENT WHERE ISN=:I", {{"I", k}}), QString::number(grupa));
        EXPECT_EQ(
            kol("SELECT B.KODS FROM N_KLIENT K JOIN N_BANKA B ON B.ISN=K.ISBANKA WHERE K.ISN=:I", {{"I", k}}),
            "HABALV22");
        EXPECT_EQ(kol("SELECT ATLAIDE FROM N_KLIENT WHERE ISN=:I", {{"I", k}}), "2.5");
    }
    // the key and the stamps never come from the sheet
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLIENT WHERE ISN=999 OR IEVKODS='CITS'"), 0);
    // Group "0" is stored as 1, and SPECPVNLIKME, absent from the sheet, gets -1. Each quote
    // becomes a space, so Jauns "A" ends up with two spaces before the A and one after. Joining
    // with || gives null if any part is null, so a match also proves that all three are filled.
    EXPECT_EQ(kol("SELECT ISKLGRUPA || '/' || SPECPVNLIKME || '/' || GNOS FROM N_KLIENT WHERE REGNR='LV9'"),
              "1/-1/Jauns  A ");
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLIENT WHERE REGNR IN ('LV7', 'LV8')"), 0);

    // by ISN; a header naming no column fails the rows that use it
    const QString f2 = lapa({{"ISN", "GNOS", "NAVKOLONNA"},
                             {k1, "Pēc atslēgas", QVariant()},
                             {k2, "Nē", "x"},
                             {QVariant(), "Bez atslēgas", QVariant()}});
    // The unknown column does no harm while its cell is empty, so the first row is written. The
    // second row has "x" there and is refused whole: its GNOS stays "O Brien" from the import
    // above.
    EXPECT_EQ(KlientiNoXLS(c(), d.LietotajaDati(), f2, 2, kluda).nepievienoti, 1);
    EXPECT_EQ(kol("SELECT GNOS FROM N_KLIENT WHERE ISN=:I", {{"I", k1}}), "Pēc atslēgas");
    EXPECT_EQ(kol("SELECT GNOS FROM N_KLIENT WHERE ISN=:I", {{"I", k2}}), "O Brien");
    ASSERT_EQ(kludas.size(), 1);
    EXPECT_TRUE(kludas.front().startsWith("Neizdevās pievienot : Nē\n")) << kludas.front().toStdString();
    // a row refused for an unknown column adds no agent behind it
    const QString f4 =
        lapa({{"GNOS", "REGNR", "ISKLAGENTS", "NAVKOLONNA"}, {"Atteikts", "LV5", "Jauns aģents", "x"}});
    EXPECT_EQ(KlientiNoXLS(c(), d.LietotajaDati(), f4, 1, kluda).nepievienoti, 1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_AGENTS WHERE GNOS='Jauns aģents'"), 0);
    kludas.clear();
    // a row whose first cell is empty ends the sheet
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLIENT WHERE GNOS='Bez atslēgas'"), 0);
    // With GNOS moved to the first column the row is no longer taken for the end of the sheet, and
    // its empty ISN means a new client.
    const QString f3 = lapa({{"GNOS", "ISN"}, {"Bez atslēgas", QVariant()}});
    KlientiNoXLS(c(), d.LietotajaDati(), f3, 2, kluda);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLIENT WHERE GNOS='Bez atslēgas'"), 1);
}

// An error or a stop that ends the import leaves only the batches committed every 500 rows.
TEST_F(KlientuImports, PartrauktsImportsAtstajTikaiApstiprinatas) {
    izpildit("CREATE EXCEPTION TEST_IMP 'test'");
    commit();
    // Makes the database itself fail when the group 'Kļūda' is added. Such an error is not a
    // refused row: it ends the import with an exception instead of going to the callback.
    izpildit("CREATE TRIGGER TEST_IMP_TR FOR N_KLGRUP BEFORE INSERT AS BEGIN IF (NEW.GNOS='Kļūda') THEN "
             "EXCEPTION TEST_IMP; END");
    commit();
    const int pirms = skaits("SELECT COUNT(*) FROM N_KLIENT");
    QVector<QVector<QVariant>> r = {{"GNOS", "REGNR", "ISKLGRUPA"}};
    // Row 600 needs a new group after the first commit, and row 700 sets off the trigger. Both lie
    // in the second batch, so the test sees what happens to work done between a commit and the
    // failure.
    for (int i = 1; i <= 1200; ++i)
        r.push_back({QStringLiteral("K%1").arg(i), QStringLiteral("R%1").arg(i),
                     i == 700 ? "Kļūda" : (i == 600 ? "Pazudīs" : QVariant())});
    const QString f = lapa(r);
    EXPECT_THROW(KlientiNoXLS(c(), d.LietotajaDati(), f, 1, kluda), core::Error);
    // Drops what the failed import wrote but did not commit. Without it the counts below, read on
    // the same connection, could include those rows.
    c().shared().rollbackRetaining();
    // The first batch holds K1 to K498, not 500 clients: K499 already belongs to the second batch,
    // as the next check shows.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLIENT") - pirms, 498);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLIENT WHERE GNOS='K499'"), 0);
    // a group added after the last committed batch goes with the rest
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLGRUP WHERE GNOS='Pazudīs'"), 0);

    // the clerk's stop before row 700 leaves the same, and the result says how many rows stay
    izpildit("DELETE FROM N_KLIENT WHERE REGNR SIMILAR TO 'R[0-9]+'");
    commit();
    ui::RecordingProgress stop;
    stop.cancelAfter = 700;
    // The trigger is still in place, so a stop that came too late would throw at row 700. A stop
    // in this import is reported in the result and not thrown, unlike in the account import below.
    const KlientuImportaRezultats s = KlientiNoXLS(c(), d.LietotajaDati(), f, 1, kluda, stop);
    EXPECT_TRUE(s.partraukts);
    EXPECT_EQ(s.saglabatas, 498);
    c().shared().rollbackRetaining();
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLIENT") - pirms, 498);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLGRUP WHERE GNOS='Pazudīs'"), 0);
}

// Accounts are matched to clients by IDKODS. The first account of a client without one becomes
// KONTS together with its bank; a further one is appended to PAPILDKONTI as |bank key:account|.
TEST_F(KlientuImports, BankuKontiPecKoda) {
    const int bez = ievietot("INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES ('Bez', 'A1')");
    const int ar =
        ievietot("INSERT INTO N_KLIENT (GNOS, IDKODS, KONTS, PAPILDKONTI) VALUES ('Ar', 'A2', 'LV00', "
                 "'|1:LV12345|')");
    commit();
    // A1 has no account yet, so LV55 becomes its main one. For A2 only LV123 is new: LV12345 is
    // already among the extra accounts and LV00 is the main one. The last row names a client that
    // does not exist and is passed over without an error.
    const QString f = lapa({{"IDKODS", "KONTS", "ISBANKA_KODS", "ISBANKA"},
                            {"A1", "LV55", "HABALV22", "Swedbank"},
                            {"A2", "LV123", "PARXLV22", "Citadele"},
                            {"A2", "LV12345", "PARXLV22", "Citadele"},
                            {"A2", "LV00", "PARXLV22", "Citadele"},
                            {"NAV", "LV77", "X", "Y"}});
    // stopped midway, the import leaves neither an account nor a bank
    ui::RecordingProgress stop;
    stop.cancelAfter = 3;
    // No rollback follows here, unlike in the client import's test: the account import has to undo
    // its own work before the exception leaves it.
    EXPECT_THROW(KlientuKontiNoXLS(c(), d.LietotajaDati(), f, stop), core::Cancelled);
    EXPECT_EQ(kol("SELECT COALESCE(KONTS, '-') FROM N_KLIENT WHERE ISN=:I", {{"I", bez}}), "-");
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_BANKA WHERE KODS IN ('HABALV22', 'PARXLV22')"), 0);
    KlientuKontiNoXLS(c(), d.LietotajaDati(), f);
    // The second run repeats the first on purpose: accounts already stored must not be appended
    // again.
    KlientuKontiNoXLS(c(), d.LietotajaDati(), f);
    EXPECT_EQ(kol("SELECT KONTS FROM N_KLIENT WHERE ISN=:I", {{"I", bez}}), "LV55");
    EXPECT_EQ(
        kol("SELECT B.GNOS FROM N_KLIENT K JOIN N_BANKA B ON B.ISN=K.ISBANKA WHERE K.ISN=:I", {{"I", bez}}),
        "Swedbank");
    const int citadele = db::scalar<int>(c(), "SELECT ISN FROM N_BANKA WHERE KODS='PARXLV22'");
    // a part of an existing account is another account
    EXPECT_EQ(kol("SELECT PAPILDKONTI FROM N_KLIENT WHERE ISN=:I", {{"I", ar}}),
              QStringLiteral("|1:LV12345||%1:LV123|").arg(citadele));
    EXPECT_EQ(kol("SELECT KONTS FROM N_KLIENT WHERE ISN=:I", {{"I", ar}}), "LV00");
    // A sheet without the bank columns is refused as a whole, even though its client exists.
    EXPECT_THROW(KlientuKontiNoXLS(c(), d.LietotajaDati(), lapa({{"IDKODS", "KONTS"}, {"A1", "LV1"}})),
                 core::Error);
}

// Clients are matched by name. The part of the address after its last comma is either a parcel
// machine's code or a postal index, and it decides which column is filled.
TEST_F(KlientuImports, OmnivaCsv) {
    ievietot("INSERT INTO N_MASINA (GNOS, KODS) VALUES ('Pakomāts', 'T100')");
    const int t100 = db::scalar<int>(c(), "SELECT ISN FROM N_MASINA WHERE KODS='T100'");
    const QDateTime sen(QDate(2020, 1, 1), QTime(8, 0));
    // Two clients of one name, with an old entry date: the import must update both, switch
    // PIEGADAT to 'F' and leave IEVDAT as it was.
    for (int i = 0; i < 2; ++i)
        ievietot("INSERT INTO N_KLIENT (GNOS, PIEGADAT, IEVDAT) VALUES ('Divi', 'T', :D)", {{"D", sen}});
    commit();
    const QString f = dir.filePath("omniva.csv");
    QFile csv(f);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    // the phone stands after the third comma, the address's own comma counted
    csv.write(QStringLiteral("Vārds,Adrese,Tālrunis,Valsts\r\n"
                             "Jānis,\"Brīvības iela 5, LV-1010\",+37120000000,LV\r\n"
                             "Divi,\"Pakomāts Rimi, T100\",+37121111111,LV\r\n"
                             ",\"Tukšs\",LV,1\r\n"
                             "Viens,\"Rīga\",LV,2\r\n")
                  .toUtf8());
    csv.close();
    KlientiNoOmnivaCSV(c(), d.LietotajaDati(), f);
    // "Brīvības iela 5, LV-1010" is split at the comma into the address and the index. LV-1010 is
    // no code in N_MASINA, so ISMASINA is 1.
    EXPECT_EQ(
        kol("SELECT ADRESE || '|' || PASTINDEKS || '|' || ISMASINA || '|' || MOBTELEFONS || '|' || PIRCEJS "
            "FROM N_KLIENT WHERE GNOS='Jānis'"),
        "Brīvības iela 5|LV-1010|1|+37120000000|T");
    // T100 is a code in N_MASINA, so it becomes the machine's key and the index stays empty.
    EXPECT_EQ(
        skaits(
            "SELECT COUNT(*) FROM N_KLIENT WHERE GNOS='Divi' AND ISMASINA=:T AND ADRESE='Pakomāts Rimi' AND "
            "COALESCE(PASTINDEKS,'')='' AND PIEGADAT='F' AND IEVDAT=:D",
            {{"T", t100}, {"D", sen}}),
        2);
    // An address without a comma is kept whole.
    EXPECT_EQ(kol("SELECT ADRESE FROM N_KLIENT WHERE GNOS='Viens'"), "Rīga");
    // The line with an empty name is skipped, and the line after it is still imported.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLIENT WHERE ADRESE='Tukšs' OR GNOS=''"), 0);
}

// A file that is not the list, a quote left open, a value longer than its column or a file over its
// size limit: refused with the line named, and not one client written, also from the good lines.
TEST_F(KlientuImports, OmnivaCsvRefusesWhatIsNotTheList) {
    const QString galva = QStringLiteral("Vārds,Adrese,Tālrunis,Valsts\r\nLabs,\"Rīga\",+371,LV\r\n");
    const struct {
        QString saturs;
        const char* zina;
    } gadijumi[] = {
        {QStringLiteral("KODS,CENA,DAUDZUMS\r\nA,1,2\r\nB,3,4\r\n"),
         "Tas nav Omniva klientu saraksts: pirmajā rindā jābūt kolonnām Vārds, Adrese, Tālrunis !!!"},
        {QString(), "Tas nav Omniva klientu saraksts"},
        {galva + QStringLiteral("Jānis,\"Brīvības iela 5, LV-1010,+371,LV\r\n"),
         "Omniva klientu faila 3. rindā pēdiņas netiek aizvērtas !!!"},
        {galva + QString(251, u'N') + QStringLiteral(",\"Rīga\",+371,LV\r\n"),
         "Omniva klientu faila 3. rindā vārds garāks par 250 rakstzīmēm !!!"},
        {galva + QStringLiteral("Jānis,\"") + QString(251, u'a') + QStringLiteral("\",+371,LV\r\n"),
         "Omniva klientu faila 3. rindā adrese garāks par 250 rakstzīmēm !!!"},
    };
    const int pirms = skaits("SELECT COUNT(*) FROM N_KLIENT");
    const QString f = dir.filePath("omniva.csv");
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.zina);
        QFile csv(f);
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly | QIODevice::Truncate));
        csv.write(g.saturs.toUtf8());
        csv.close();
        // Catching by hand lets the message be compared, which EXPECT_THROW does not do; the
        // explicit failure covers an import that does not throw. Only the beginning is compared,
        // because the empty file's case gives just the start of the header message.
        try {
            KlientiNoOmnivaCSV(c(), d.LietotajaDati(), f);
            ADD_FAILURE() << "the file was taken";
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(g.zina))) << e.message().toStdString();
        }
        EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLIENT"), pirms);
    }
    // One byte over the limit is enough to be refused, and the size in the message still rounds to
    // 16.0 MB.
    ASSERT_TRUE(testlib::sparseFile(f, core::outerFileLimit(core::OuterFile::OmnivaClients).maxBytes + 1,
                                    galva.toUtf8()));
    try {
        KlientiNoOmnivaCSV(c(), d.LietotajaDati(), f);
        ADD_FAILURE() << "the file was taken";
    } catch (const core::Error& e) {
        EXPECT_EQ(
            e.message(),
            "Fails omniva.csv ir par lielu (16.0 MB): Omniva klientu fails nevar būt lielāks par 16 MB !!!");
    }
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLIENT"), pirms);
}

} // namespace

namespace {

// The list's commands: the new-client right, a cancelled dialog, the closing messages.
TEST_F(KlientuImports, SarakstaKomandas) {
    ui::ScriptedMessages zinas;
    ui::ScriptedFiles faili;
    auto* s = dynamic_cast<Tn_klientSaraksts*>(Getn_klientSaraksts(nullptr, d));
    ASSERT_NE(s, nullptr);
    QAction* a = s->findChild<QAction*>("miKlientiNoXLSRegNr");
    ASSERT_NE(a, nullptr);
    const QString f = lapa({{"GNOS", "REGNR", "NAV"}, {"Menu", "LV3", QVariant()}, {"Otrs", "LV4", "x"}});

    d.LietotajaVards = "JANIS";
    // In these tests a clerk with 01_TTFF may edit clients but not add them, and one with 01_TFTF
    // may add but not edit.
    d.LietotajaTiesibas = "01_TTFF";
    faili.answers = {f};
    a->trigger();
    EXPECT_EQ(zinas.shown, QStringList({"Nav tiesību pievienot klientus !!!"}));
    // The right is asked before the file dialog, so a clerk without it is never made to pick a
    // file.
    EXPECT_TRUE(faili.asked.empty());

    // The rights string is unchanged, so it is the name ADMIN alone that lets the command through.
    d.LietotajaVards = "ADMIN";
    zinas.clear();
    // An empty path stands for a dialog the clerk cancelled: the command ends without a word, not
    // even the closing message.
    faili.answers = {QString()};
    a->trigger();
    EXPECT_EQ(zinas.shown, QStringList());
    faili.answers = {f};
    a->trigger();
    // The order is fixed: one message for the refused row, then the count, then the closing line.
    // The refused row does not keep LV3 from being stored.
    ASSERT_EQ(zinas.shown.size(), 3);
    EXPECT_TRUE(zinas.shown[0].contains("Neizdevās pievienot klientu : Otrs"));
    EXPECT_EQ(zinas.shown.mid(1), QStringList({"Nepievienoti: 1", "Imports pabeigts !!!"}));
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLIENT WHERE REGNR='LV3'"), 1);
    delete s;
}

} // namespace

namespace {

// The exports re-read: every column but the secrets, the stored values.
TEST_F(KlientuImports, EksportiBezNoslepumiem) {
    ui::ScriptedMessages zinas;
    ievietot("INSERT INTO N_KLIENT (GNOS, REGNR, FTP_USERPASW, PINKODS, ATLAIDE) VALUES ('Eksp', 'LV5', "
             "'slepena', "
             "'1234', 3.5)");
    const int k = db::scalar<int>(c(), "SELECT ISN FROM N_KLIENT WHERE GNOS='Eksp'");
    ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, KODS) VALUES (:K, 'Veikals', 'V1')", {{"K", k}});
    commit();
    const QString f = KlientiUzXLS(c(), dir.path());
    ASSERT_EQ(f, dir.filePath("Klienti.XLS"));
    office::SheetTable t;
    QString kl;
    ASSERT_TRUE(office::SheetReader::readSheet(f, QString(), t, &kl)) << kl.toStdString();
    // An index of -1 means the header is absent, so the secret columns are left out altogether and
    // not merely emptied.
    EXPECT_EQ(t.fieldIndex("PINKODS"), -1);
    EXPECT_EQ(t.fieldIndex("FTP_USERPASW"), -1);
    const int g = t.fieldIndex("GNOS"), a = t.fieldIndex("ATLAIDE");
    ASSERT_GE(g, 0);
    // The table may hold other clients besides this one, so the row is searched for by name; the
    // flag keeps the check from passing when the loop finds nothing.
    bool atrasts = false;
    for (const auto& r : t.rows)
        if (r.value(g).toString() == "Eksp") {
            atrasts = true;
            EXPECT_DOUBLE_EQ(r.value(a).toDouble(), 3.5);
        }
    EXPECT_TRUE(atrasts);

    const QString s = StrukturvienibasUzXLSX(c(), dir.path());
    ASSERT_TRUE(office::SheetReader::readSheet(s, QString(), t, &kl)) << kl.toStdString();
    ASSERT_EQ(t.rows.size(), 1);
    EXPECT_EQ(t.rows[0].value(t.fieldIndex("KODS")).toString(), "V1");

    // through the list's command: the fixed name in the folder picked
    ui::ScriptedFiles faili;
    // Only the folder of the picked path counts. The name jebkas.xls is dropped, and the message
    // names the same Klienti.XLS that the direct call wrote.
    faili.answers = {dir.filePath("jebkas.xls")};
    auto* saraksts = dynamic_cast<Tn_klientSaraksts*>(Getn_klientSaraksts(nullptr, d));
    saraksts->findChild<QAction*>("miKlientiUzXLS")->trigger();
    EXPECT_EQ(zinas.shown,
              QStringList({"Klientu datu eksporta fails izveidots : " + QDir::toNativeSeparators(f)}));
    delete saraksts;
}

} // namespace

namespace {

// The fourth argument again picks the lookup: 1 finds a unit by its client's REGNR and its own
// name, 2 by ISN.
TEST_F(KlientuImports, Strukturvienibas) {
    const int k = ievietot("INSERT INTO N_KLIENT (GNOS, REGNR) VALUES ('K', 'LV1')");
    const int s1 =
        ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ADRESE) VALUES (:K, 'Veikals', 'Vecā')", {{"K", k}});
    commit();
    // by client and name: update, insert, an unknown number writes nothing; the apostrophe becomes '"'
    const QString f = lapa({{"REGNR", "GNOS", "ADRESE", "ISN"},
                            {"LV1", "Veikals", "Jaunā", 777},
                            {"LV1", "O'Brien veikals", "Iela", QVariant()},
                            {"LV404", "Svešs", "X", QVariant()}});
    // The row for LV404 is passed over silently: it is neither counted as refused nor reported to
    // the callback. In this lookup the ISN cell is ignored, so unit s1 keeps its key and no 777
    // appears.
    EXPECT_EQ(StrukturvienibasNoXLS(c(), d.LietotajaDati(), f, 1, kluda).nepievienoti, 0);
    EXPECT_EQ(kol("SELECT ADRESE FROM N_KL_STRV WHERE ISN=:I", {{"I", s1}}), "Jaunā");
    // The apostrophe is treated differently here than in a client's name, where O'Brien became "O
    // Brien".
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM N_KL_STRV WHERE ISKLIENT=:K AND GNOS='O\"Brien veikals'", {{"K", k}}),
        1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KL_STRV WHERE GNOS='Svešs' OR ISN=777"), 0);
    // by key: an unknown registration number does not move the unit to the default client
    const QString f2 = lapa({{"ISN", "REGNR", "ADRESE"}, {s1, "LV404", "Pēc atslēgas"}});
    EXPECT_EQ(StrukturvienibasNoXLS(c(), d.LietotajaDati(), f2, 2, kluda).nepievienoti, 0);
    EXPECT_EQ(kol("SELECT ISKLIENT || '/' || ADRESE FROM N_KL_STRV WHERE ISN=:I", {{"I", s1}}),
              QStringLiteral("%1/Pēc atslēgas").arg(k));
    EXPECT_EQ(kludas, QStringList());
}

} // namespace

// A bank the firm does not have is a bank's card: the accounts' import that meets one asks the banks'
// new right beside the clients' edit, refused with nothing of the sheet written; a known bank asks it not.
TEST_F(KlientuImports, JaunaBankaPrasaBankuTiesibas) {
    const int klients = ievietot("INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES ('Bez', 'A1')");
    ievietot("INSERT INTO N_BANKA (GNOS, KODS) VALUES ('Swedbank', 'HABALV22')");
    commit();
    const QString zinama =
        lapa({{"IDKODS", "KONTS", "ISBANKA_KODS", "ISBANKA"}, {"A1", "LV55", "HABALV22", "Swedbank"}});
    // The first row names a known bank and could be written on its own. It is there to show that
    // the second row's refusal keeps it out too.
    const QString jauna = lapa({{"IDKODS", "KONTS", "ISBANKA_KODS", "ISBANKA"},
                                {"A1", "LV66", "HABALV22", "Swedbank"},
                                {"A1", "LV77", "PARXLV22", "Citadele"}});
    const Lietotajs klerks{.LietotajaVards = QStringLiteral("KLERKS"),
                           .LietotajaTiesibas = QStringLiteral("01_TTFF")};
    try {
        KlientuKontiNoXLS(c(), klerks, jauna);
        ADD_FAILURE() << "a new bank made without the banks' right";
    } catch (const TiesibuAtteikums& e) {
        EXPECT_EQ(e.message(), AtteikumaZina(RakstitajaVeids::Bankas, Darbiba::Jauns));
    }
    EXPECT_EQ(
        kol("SELECT COALESCE(KONTS, '-') || '|' || COALESCE(PAPILDKONTI, '-') FROM N_KLIENT WHERE ISN=:I",
            {{"I", klients}}),
        "-|-");
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_BANKA WHERE KODS = 'PARXLV22'"), 0);
    // The same clerk and the same rights as in the refused import: only the bank in the sheet
    // differs.
    KlientuKontiNoXLS(c(), klerks, zinama);
    EXPECT_EQ(kol("SELECT KONTS FROM N_KLIENT WHERE ISN=:I", {{"I", klients}}), "LV55");
    // The added 05_TFTF entry is what allows a new bank, and the sheet refused before now goes
    // through.
    KlientuKontiNoXLS(c(),
                      Lietotajs{.LietotajaVards = QStringLiteral("KLERKS"),
                                .LietotajaTiesibas = QStringLiteral("01_TTFF05_TFTF")},
                      jauna);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_BANKA WHERE KODS = 'PARXLV22'"), 1);
}

// A row of a client the firm has changes its card: a clerk who may add clients but not edit them has
// that row refused in the edit right's words, with no group made for it, and the new rows go in.
TEST_F(KlientuImports, EsosaKlientaRindaPrasaLabosanasTiesibas) {
    const int vecais = ievietot("INSERT INTO N_KLIENT (GNOS, REGNR, PIRCEJS) VALUES ('Vecais', 'LV1', 'T')");
    commit();
    // One row for a client that exists and one for a new client, so a single import meets both
    // rights.
    const QString f =
        lapa({{"GNOS", "REGNR", "ISKLGRUPA"}, {"Mainīts", "LV1", "Jauna grupa"}, {"Jauns", "LV9", "0"}});
    const Lietotajs klerks{.LietotajaVards = QStringLiteral("KLERKS"),
                           .LietotajaTiesibas = QStringLiteral("01_TFTF02_TTTT")};
    EXPECT_EQ(KlientiNoXLS(c(), klerks, f, 1, kluda).nepievienoti, 1);
    ASSERT_EQ(kludas.size(), 1);
    // Only the ending is compared, since the callback's text begins with the row it concerns.
    EXPECT_TRUE(kludas[0].endsWith(AtteikumaZina(RakstitajaVeids::Klienti, Darbiba::Labot)))
        << kludas[0].toStdString();
    EXPECT_EQ(kol("SELECT GNOS FROM N_KLIENT WHERE ISN=:I", {{"I", vecais}}), "Vecais");
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLGRUP WHERE GNOS='Jauna grupa'"), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM N_KLIENT WHERE REGNR='LV9'"), 1);
}
