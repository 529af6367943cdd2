/*
 * Drives the print menu entries, the print button and the label printing of one issuing form, and
 * checks what each of them hands over. The fixture opens the form over two waybills, one without
 * lines and one with a single line, and registers substitute print forms that log their runs. A
 * test positions the form on a waybill with staveties, triggers an action and reads the run back
 * from the list IzrAizstajejuDrukas() returns. That list grows during a test, so a check looks at
 * the last run or clears the list first. Messages are collected in zinas, which lets a test
 * require silence as well as a wording.
 */
#include "documents/izrakstisana/izdrukas/IzrakstDruka.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/db/MemTable.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "tests/documents/izrakstisana/IzrDrukasAizstajeji.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/SakumaMape.h"
#include "tests/testlib/TempDir.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTabWidget>
#include <map>

namespace {

// The forms run, in order.
std::vector<QString> izdPrasitie() {
    // Gives one name per run, so a form run twice is listed twice and a test can compare the whole
    // sequence at once.
    std::vector<QString> v;
    for (const IzrAizstajejaDruka& d : IzrAizstajejuDrukas())
        v.push_back(d.forma);
    return v;
}

class IzrakstDrukaTests : public BibliotekasVide {
protected:
    // The form is created last, so the rows, the settings file in the temporary folder, the
    // message collector and the substitute forms are all in place when its constructor runs. The
    // base set-up comes first because the connection c() and the main data d are used from here
    // on.
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        // The keys 101, 401, 301, 1 and 201 of these rows are repeated in the header insert below
        // and must be changed together with it.
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Nod')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (401, 'Alfa')");
        izpildit("INSERT INTO N_MASINA (ISN, GNOS) VALUES (301, 'Auto')");
        izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (1, 'Kase')");
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS, KODS) VALUES (201, 'Ag 1', 'A1')");
        testlib::lietotajaRinda(c(), QStringLiteral("ADMIN"), {{"FULLNAME", "Anna Admine"}});
        // JANIS is also the IEVKODS of both waybills. Two users with different full names let a
        // test tell the name of the person who entered the waybill from that of the logged-in one.
        testlib::lietotajaRinda(c(), QStringLiteral("JANIS"), {{"FULLNAME", "Jānis Ievadītājs"}});
        // The two headers differ only in their number. The return value is the new key, which the
        // tests use to position the form.
        const auto galva = [&](const char* nr) {
            return ievietot(
                "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, ISAPMAKSVEIDS, DATUMS, "
                "NR_PAVADZ, NELEGALIZ, KOPSUMMA, IEVKODS) VALUES (401, 101, 201, 301, 1, :D, :NR, 'F', "
                "0, 'JANIS')",
                {{"D", QDate::currentDate()}, {"NR", nr}});
        };
        tuksa = galva("7");
        // Only this waybill gets a line, with quantity 1 and price 10. Later tests count on that
        // 1: joined with a repeated line of 2 it must give 3, and with another line of 3 it must
        // give 4 labels.
        ar = galva("8");
        izpildit(
            "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) VALUES (:H, :P, "
            "1, 10, 0, 21)",
            {{"H", ar}, {"P", prece("A1")}});
        commit();
        ui::setMessages(&zinas);
        std::vector<QString> formas;
        // Entries without a form are left out. A form shared by several entries goes into the list
        // once for each of them, so registration has to accept repeated names.
        for (const IzrDrukasIeraksts& e : IzrDrukasIeraksti())
            if (e.forma) formas.push_back(*e.forma);
        IzrRegistretAizstajejus(formas);
        r = std::make_unique<TIzrakstisana>(nullptr, d);
        r->show();
    }
    void TearDown() override {
        // The form goes first, while the collector and the database still exist. The collector is
        // then unhooked because zinas is a member of the fixture and dies with it, and the base
        // class clears up last.
        r.reset();
        ui::setMessages(nullptr);
        BibliotekasVide::TearDown();
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test runs on
    // with the failure recorded.
    void staveties(int isn) {
        r->MakeO_PAVADZSQL(isn, true);
        ASSERT_EQ(r->Dati->TekosaPavadzime(), isn);
    }
    // Finds the action by the name IzvelnesVards makes from the caption, so the text must match
    // the menu letter for letter. It is read as UTF-8 because of the Latvian letters.
    QAction* ieraksts(const char* teksts) { return r->Darbiba(IzvelnesVards(QString::fromUtf8(teksts))); }
    // A run value of the last run of the form.
    QVariant ipasiba(const QString& forma, const char* nos) {
        // Searching from the end finds the latest run of this form even when other forms ran after
        // it. A value that was not set comes back as a null QVariant, which reads as 0 or false
        // through toInt and toBool, so isNull is what tells unset from off.
        for (auto d = IzrAizstajejuDrukas().rbegin(); d != IzrAizstajejuDrukas().rend(); ++d)
            if (d->forma == forma) return d->vertibas.value(QString::fromLatin1(nos));
        // ADD_FAILURE records the failure but does not return, hence the null value after it.
        ADD_FAILURE() << "no run of " << forma.toStdString();
        return {};
    }

    testlib::TempDir dir;
    ui::ScriptedMessages zinas;
    std::unique_ptr<TIzrakstisana> r;
    int tuksa = 0, ar = 0;
};

// Rows with the same form follow one another within a single test, so a switch left over from an
// earlier entry would show. That is why the rows list switches expected to be 0 too: the third row
// expects CenasBezPVN to be 1 and the fourth expects it back at 0.
TEST_F(IzrakstDrukaTests, EachPrintEntryRunsItsFormWithTheWaybillAndSwitches) {
    staveties(ar);
    // The map is keyed by pointer, so it is ordered by address and not by text. That is enough
    // here because the loop below only walks through it; a lookup by name would need QString or
    // std::string keys.
    struct Gadijums {
        const char* teksts;
        QString logs;
        std::map<const char*, int> sledzi;
    } const tabula[] = {
        {"Rēķina druka",
         QStringLiteral("PrRekinsForm"),
         {{"BezRekvizitiem", 0}, {"ArElDokPazinojumu", 0}, {"CenasBezPVN", 0}}},
        {"Rēķins ar elektroniskā dokumenta paziņojumu",
         QStringLiteral("PrRekinsForm"),
         {{"BezRekvizitiem", 0}, {"ArElDokPazinojumu", 1}, {"CenasBezPVN", 0}}},
        {"Rēķins ar elektroniskā dokumenta paziņojumu un cenu bez PVN",
         QStringLiteral("PrRekinsForm"),
         {{"BezRekvizitiem", 0}, {"ArElDokPazinojumu", 1}, {"CenasBezPVN", 1}}},
        {"Rēķina druka bez rekvizītiem",
         QStringLiteral("PrRekinsForm"),
         {{"BezRekvizitiem", 1}, {"ArElDokPazinojumu", 0}, {"CenasBezPVN", 0}}},
        // after the variant without requisites, the plain invoice shows them again
        {"Rēķina druka",
         QStringLiteral("PrRekinsForm"),
         {{"BezRekvizitiem", 0}, {"ArElDokPazinojumu", 0}, {"CenasBezPVN", 0}}},
        {"Rēķins uz A5 formāta", QStringLiteral("PrRekinsA5Form"), {}},
        {"Rēķins ar PVN likmi", QStringLiteral("PrRekSandvor"), {{"ArPastaAdresi", 0}}},
        {"Rēķins par transportēšanu", QStringLiteral("PrWemberg"), {{"KokmaterialuRekins", 0}}},
        {"Kokmateriālu rēķins par transportēšanu", QStringLiteral("PrWemberg"), {{"KokmaterialuRekins", 1}}},
        {"Pavadzīme ar kopsavilkumu par preču grupām", QStringLiteral("PrIzrPavGrupSum"), {}},
        {"Tabakas pavadzīme", QStringLiteral("PrTabaka"), {}},
        {"Alkohola pavadzīme", QStringLiteral("PrAlkoholaPZ"), {}},
        {"Pavadzīmes druka bez caurskatīšanas", QStringLiteral("PrIzrPav"), {{"OtraisVirsraksts", 0}}},
        {"Standarta pavadzīme ar 2. iestādīto virsrakstu",
         QStringLiteral("PrIzrPav"),
         {{"OtraisVirsraksts", 1}}},
        {"Iekraušanas lapa", QStringLiteral("PrPackList"), {}},
        {"Iekraušanas lapa ar muitas kodu", QStringLiteral("PrPackListMuitaskods"), {}},
        {"Iekraušanas lapa latviski", QStringLiteral("PrPackListLatviski"), {}},
        {"Komplektācijas lapa (Angliski)", QStringLiteral("PrKomplektLapaYfrel"), {}},
        {"Invoice (Angliski)", QStringLiteral("PrInvAngliski"), {}},
        {"Invoice 2. forma", QStringLiteral("PrInvoice2"), {}},
        {"Invoice ar muitas kodu un litrāžu", QStringLiteral("PrTrelbon"), {}},
        {"Invoice 3. forma (ar 2. nosaukumu)", QStringLiteral("PrQelmo"), {}},
        {"NVS preču specifikācija (RUS)", QStringLiteral("PrPrecuSpecifikNVS"), {}},
        {"Rēķins Angliski ar pilno nosauumu", QStringLiteral("PrProforma"), {}},
        {"Rēķins ar garumu un platumu", QStringLiteral("PrIzrakstGarPlat"), {}},
        {"Rēķins ar loģistikas nodrošinātāju", QStringLiteral("PrRekIepGrupa"), {}},
        {"Rēķins bez PVN un bez rekvizītiem", QStringLiteral("PrRekinsBezPVN"), {}},
        {"Pavadzīme ar kopsavilkumu par 2 artikuliem", QStringLiteral("PrIzrPav2ArtSum"), {}},
        {"Pavadzīmes froma (2)", QStringLiteral("PrPumrik"), {{"ArOtroArtikulu", 0}}},
        {"Pavadzīmes forma (2) ar 2. artikulu", QStringLiteral("PrPumrik"), {{"ArOtroArtikulu", 1}}},
        {"Pasūtījums-Rēķins-Līgums", QStringLiteral("PrPasutRekLigumsForm"), {{"Paraksts", 1}}},
        {"Pasūtījums-Rēķins-Līgums bez paraksta", QStringLiteral("PrPasutRekLigumsForm"), {{"Paraksts", 0}}},
        {"Atliktā maksājuma rēķins", QStringLiteral("PrAtliktMaks"), {}},
        {"Kreditēšanas pieņemšanas-nodošanas akts", QStringLiteral("PrKredit"), {}},
        {"Preču pieņemšanas-nodošanas akts", QStringLiteral("PrPienNodAktsYfrel"), {}},
        {"Norakstīšana akts", QStringLiteral("PrNorakstAktsIzrakst"), {}},
        {"Norakstīšanas akts (2)", QStringLiteral("PrPienNodIzrKivmar"), {}},
        {"Bīstamās kravas deklarācija", QStringLiteral("PrBistamaKrava"), {}},
        {"Invoice 4. forma (angliski)", QStringLiteral("PrInvoiceFendrik"), {{"Izkartojums", 1}}},
        {"Invoice 4. forma ar PVN likmi (angliski)",
         QStringLiteral("PrInvoiceFendrik"),
         {{"Izkartojums", 2}}},
        {"Invoice 4.forma ar piegādātāja rekvizītiem (angliski) un tikai 1. bankas rekvizītiem",
         QStringLiteral("PrInvoiceFendrikArRekvizitiem"),
         {{"Bankas", 2}, {"NullesPiezime", 0}}},
        {"Invoice 4.forma ar pasvītrojumu (Yfrel)",
         QStringLiteral("PrInvoiceFendrikArRekvizitiem"),
         {{"Bankas", 1}, {"NullesPiezime", 1}}},
        {"Invoice (Mokvel)", QStringLiteral("PrInvQuostel"), {{"Variants", 3}}},
        {"Invoice ar komentāru", QStringLiteral("PrInvQuostel"), {{"Variants", 2}}},
        {"CMR forma uz blankas ar summāro  svaru", QStringLiteral("PrCMRHarnol"), {{"Summets", 1}}},
        {"CMR forma uz blankas ar summāro svaru (2)", QStringLiteral("PrCMRBrizane"), {}},
        {"Invoice (GALVETRA)", QStringLiteral("PrInvAngliskiGalvetra"), {}},
    };
    for (const Gadijums& g : tabula) {
        SCOPED_TRACE(g.teksts);
        QAction* x = ieraksts(g.teksts);
        ASSERT_NE(x, nullptr);
        EXPECT_TRUE(x->isEnabled());
        // The count is taken before the trigger so that exactly one new run can be required; an
        // entry that ran two forms would fail as well as one that ran none.
        const size_t n = IzrAizstajejuDrukas().size();
        x->trigger();
        ASSERT_EQ(IzrAizstajejuDrukas().size(), n + 1);
        // An ASSERT, because the value checks below search by form name and could otherwise find
        // an older run of the same form.
        ASSERT_EQ(IzrAizstajejuDrukas().back().forma, g.logs);
        EXPECT_EQ(ipasiba(g.logs, "PavadzISN").toInt(), ar);
        // A row with an empty map checks only the form and the waybill key.
        for (const auto& [nos, v] : g.sledzi)
            EXPECT_EQ(ipasiba(g.logs, nos).toInt(), v) << nos;
    }
    // issuer names: the logged-in user's, given once; the tobacco and alcohol forms the enterer's; every
    // form gets the user's code and full name
    EXPECT_EQ(ipasiba(QStringLiteral("PrRekinsForm"), "IzsniedzejaVards").toString(), "Anna Admine");
    EXPECT_EQ(ipasiba(QStringLiteral("PrTabaka"), "IzsniedzejaVards").toString(), "Jānis Ievadītājs");
    // Compares addresses: this form must receive the very data object of the open issuing form,
    // passed as a void pointer inside a QVariant. The invoice form is not given one, and the null
    // check below shows it.
    EXPECT_EQ(ipasiba(QStringLiteral("PrIzrPav"), "IzrDati").value<void*>(),
              static_cast<void*>(r->Dati.get()));
    EXPECT_TRUE(ipasiba(QStringLiteral("PrRekinsForm"), "IzrDati").isNull());
    EXPECT_EQ(ipasiba(QStringLiteral("PrPackList"), "LietotajaVards").toString(), d.LietotajaVards);
    EXPECT_EQ(ipasiba(QStringLiteral("PrPackList"), "LietotajaPilnaisVards").toString(),
              d.LietotajaPilnaisVards);
}

// Changes the source of the values between two runs to see which ones follow. The waybill key and
// the user code do, while the issuer's name stays as it was at the first run.
TEST_F(IzrakstDrukaTests, CreationValuesOnceAndOrderMembersPerEntry) {
    staveties(tuksa);
    r->Iestatijumi.KartibaO_PRECE = QStringLiteral("ARTIKULS DESCENDING");
    r->Darbiba("KartotPecGrupas")->setChecked(true);
    r->Darbiba("KartotPecPazimes")->setChecked(true);
    // The waybill has no lines, yet a menu entry still runs its form. Only the print button is
    // expected to refuse such a waybill.
    ieraksts("Rēķina druka")->trigger();
    EXPECT_EQ(ipasiba(QStringLiteral("PrRekinsForm"), "IzsniedzejaVards").toString(), "Anna Admine");
    // another user later: the form keeps the name of its first use
    const QString lietotajs = d.LietotajaVards;
    // The open form was built on d, so the new name takes effect without reopening it. It is put
    // back right after the one run that needs it, and the later prints go out under the first user
    // again.
    d.LietotajaVards = QStringLiteral("JANIS");
    staveties(ar);
    ieraksts("Rēķina druka")->trigger();
    d.LietotajaVards = lietotajs;
    EXPECT_EQ(ipasiba(QStringLiteral("PrRekinsForm"), "PavadzISN").toInt(), ar);
    EXPECT_EQ(ipasiba(QStringLiteral("PrRekinsForm"), "IzsniedzejaVards").toString(), "Anna Admine");
    EXPECT_EQ(ipasiba(QStringLiteral("PrRekinsForm"), "LietotajaVards").toString(), "JANIS");

    // the second title sets the group order and line order, but leaves the print-mark switch
    ieraksts("Standarta pavadzīme ar 2. iestādīto virsrakstu")->trigger();
    EXPECT_TRUE(ipasiba(QStringLiteral("PrIzrPav"), "KartotPecGrupas").toBool());
    EXPECT_EQ(ipasiba(QStringLiteral("PrIzrPav"), "RindasKartiba").toString(), "ARTIKULS DESCENDING");
    // The option was checked above, so a null value proves that this entry did not pass it on at
    // all, rather than passing false.
    EXPECT_TRUE(ipasiba(QStringLiteral("PrIzrPav"), "KartotPecPazimes").isNull());
    EXPECT_FALSE(ipasiba(QStringLiteral("PrIzrPav"), "VeidotXLS").toBool());
    // printing without preview sets none of the order members
    r->Darbiba("KartotPecGrupas")->setChecked(false);
    // The option is off by now, but the value is still true: it is what the previous entry set on
    // the same form, and this entry does not overwrite it.
    ieraksts("Pavadzīmes druka bez caurskatīšanas")->trigger();
    EXPECT_TRUE(ipasiba(QStringLiteral("PrIzrPav"), "KartotPecGrupas").toBool());
    // the print button sets all three
    r->BtPrintClick();
    EXPECT_TRUE(zinas.shown.isEmpty());
    EXPECT_FALSE(ipasiba(QStringLiteral("PrIzrPav"), "KartotPecGrupas").toBool());
    EXPECT_TRUE(ipasiba(QStringLiteral("PrIzrPav"), "KartotPecPazimes").toBool());
    EXPECT_EQ(ipasiba(QStringLiteral("PrIzrPav"), "PavadzISN").toInt(), ar);
    EXPECT_EQ(r->Dati->TekosaPavadzime(), ar);
}

TEST_F(IzrakstDrukaTests, PrintButtonRefusesAWaybillWithoutLines) {
    staveties(tuksa);
    r->BtPrintClick();
    // An ASSERT, since last() on an empty list would be invalid.
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_EQ(zinas.shown.last(), "Pavadzīmē nav preču, drukāšana nenotiks !!!");
    EXPECT_TRUE(izdPrasitie().empty());
}

TEST_F(IzrakstDrukaTests, PrintButtonTemplateGoesToTheDesignerAndAMissingTemplateToTheStandardForm) {
    staveties(ar);
    // setChecked does not emit triggered, so the option comes on without the file question that
    // trigger() brings up, and the path can be set by hand below.
    r->Darbiba("DrukatNoSablonaFaila")->setChecked(true);
    r->Iestatijumi.SablonaFails = dir.file("nav.qr2");
    r->BtPrintClick(); // the template is gone: the standard waybill without a word
    EXPECT_EQ(izdPrasitie(), std::vector<QString>{QStringLiteral("PrIzrPav")});
    EXPECT_TRUE(zinas.shown.isEmpty());

    // Drops the run of the standard form, so that the empty list expected below speaks for the
    // second print alone.
    IzrAizstajejuDrukas().clear();
    const QString sablons = dir.file("rekins.qr2");
    // An empty file is enough, because this test depends only on the template being present.
    QFile f(sablons);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    r->Iestatijumi.SablonaFails = sablons;
    r->BtPrintClick(); // the data file is written, then the designer (none in this folder) is looked for
    EXPECT_TRUE(izdPrasitie().empty());
    ASSERT_EQ(zinas.shown.size(), 1);
    // Only the start of the message is compared, so the text that follows may vary.
    EXPECT_TRUE(zinas.shown[0].startsWith("Nav atrodams palaižamais fails")) << zinas.shown[0].toStdString();
    EXPECT_EQ(r->Dati->TekosaPavadzime(), ar);
}

TEST_F(IzrakstDrukaTests, RepeatedArticlesJoinedBeforePrintUnlessTheWaybillIsLocked) {
    // The article is taken from the existing line, so the new one repeats it. Price, PIECENOJ and
    // tax are the same as well, and only the quantity differs, 2 against 1.
    const int a1 = int(skaitlis("SELECT ISPRECE FROM O_PRCOUT WHERE ISPAVOUT = :H", {{"H", ar}}));
    izpildit(
        "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) VALUES (:H, :P, 2, 10, "
        "0, 21)",
        {{"H", ar}, {"P", a1}});
    commit();
    staveties(ar);
    r->BtPrintClick(); // the option is off
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :H", {{"H", ar}}), 2);
    r->Darbiba("PirmsDrukasApvienot")->setChecked(true);
    // The lock is written straight to the table and staveties is not called again, so the button
    // has to notice the change by itself. The same holds when the lock is lifted below.
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK = 'T' WHERE ISN = :H", {{"H", ar}});
    commit();
    r->BtPrintClick(); // a locked waybill prints as it stands
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :H", {{"H", ar}}), 2);
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK = 'F' WHERE ISN = :H", {{"H", ar}});
    commit();
    // The first two prints were logged too; without this the single run expected at the end would
    // be three.
    IzrAizstajejuDrukas().clear();
    r->BtPrintClick();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :H", {{"H", ar}}), 1);
    // Joining must add the quantities up and not just drop a line: 1 + 2 leaves one line of 3.
    EXPECT_DOUBLE_EQ(skaitlis("SELECT SUM(DAUDZUMS) FROM O_PRCOUT WHERE ISPAVOUT = :H", {{"H", ar}}), 3);
    EXPECT_EQ(izdPrasitie(), std::vector<QString>{QStringLiteral("PrIzrPav")});
    EXPECT_TRUE(zinas.shown.isEmpty()) << zinas.shown.join(u'|').toStdString();
}

TEST_F(IzrakstDrukaTests, TemplateOptionStaysOnOnlyWithAnExistingLayoutFile) {
    const QString sablons = dir.file("Rekins.qr2");
    QFile f(sablons);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QAction* x = r->Darbiba("DrukatNoSablonaFaila");
    EXPECT_TRUE(x->isEnabled());
    ui::ScriptedFiles faili;
    // One answer is used up per question. The first trigger gets the missing file, the second the
    // existing one, the third switches the option off and asks nothing, and the fourth gets the
    // empty answer, which stands for a cancelled dialog.
    faili.answers = {dir.file("nav.qr2"), sablons, ""};
    // A checkable action is already checked when its triggered signal goes out, so a refused file
    // means that the handler has to uncheck it again.
    x->trigger(); // a file that is not there
    EXPECT_FALSE(x->isChecked());
    x->trigger();
    EXPECT_TRUE(x->isChecked());
    EXPECT_EQ(r->Iestatijumi.SablonaFails, sablons);
    // The caption shows the file name without its folder, and loses it again once the option is
    // off.
    EXPECT_EQ(x->text(), "Uz spiedpogu 'Drukāt' - rēķins/pavadzīme no šablona (Rekins.qr2)");
    EXPECT_EQ(faili.asked[1].title, "Kur novietots QR2 šablona fails ?");
    x->trigger(); // off: the file is forgotten
    EXPECT_FALSE(x->isChecked());
    EXPECT_TRUE(r->Iestatijumi.SablonaFails.isEmpty());
    EXPECT_EQ(x->text(), "Uz spiedpogu 'Drukāt' - rēķins/pavadzīme no šablona");
    x->trigger(); // on again, the dialog cancelled
    EXPECT_FALSE(x->isChecked());
}

TEST_F(IzrakstDrukaTests, LabelsOfTheMarkedLinesRepeatedByQuantity) {
    // A second line with quantity 3 makes two lines and four pieces, so the label counts below
    // tell whether labels go by line or by piece.
    izpildit(
        "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) VALUES (:H, :P, 3, 5, "
        "0, 21)",
        {{"H", ar}, {"P", prece("B2")}});
    commit();
    staveties(ar);
    r->Lappuses->setCurrentWidget(r->Zovade);
    ASSERT_EQ(r->Dati->O_PRECE.count(), 2);
    // An empty file name means that no label data was written.
    EXPECT_TRUE(r->DrukatUzlimes(2).isEmpty()); // nothing marked
    EXPECT_EQ(zinas.shown, QStringList{"Nav iezīmētas zovade, kam drukāt !!!"});
    r->grdO_PRCOUT->markRow(0);
    r->grdO_PRCOUT->markRow(1);
    // the fixed layouts in the folder of the firm's files
    testlib::IestatitSakumaMapi(dir.path(),
                                {QStringLiteral("Etiketes.qr2"), QStringLiteral("PlauktuZimes.qr2")});
    for (int veids : {0, 1, 2}) {
        SCOPED_TRACE(veids);
        // The result is the path of the data file written for the labels, one row per label. The
        // caller owns that file, so each round removes it after counting.
        const QString fails = r->DrukatUzlimes(veids);
        ASSERT_FALSE(fails.isEmpty());
        db::MemTable t;
        t.loadFromFile(fails);
        t.open();
        EXPECT_EQ(t.count(), 4); // 1 + 3 labels through the designer, whatever the entry
        QFile::remove(fails);
    }
    // one label a line; the free-form one on the layout picked, nothing when the pick is cancelled
    ui::ScriptedFiles faili;
    faili.answers = {dir.file("Mana.qr2"), ""};
    // Kind 3 asks for no layout, the first 4 is given Mana.qr2 and the second 4 is cancelled. The
    // number of questions therefore reaches 2 only in the last round, which is how the loop knows
    // to expect no file.
    for (int veids : {3, 4, 4}) {
        SCOPED_TRACE(veids);
        const QString fails = r->DrukatUzlimes(veids);
        if (faili.asked.size() == 2) {
            EXPECT_TRUE(fails.isEmpty());
            continue;
        }
        ASSERT_FALSE(fails.isEmpty());
        db::MemTable t;
        t.loadFromFile(fails);
        t.open();
        EXPECT_EQ(t.count(), 2);
        QFile::remove(fails);
    }
    ASSERT_EQ(faili.asked.size(), 2u);
    EXPECT_EQ(faili.asked[0].title, "Kur atrodas plauktu zīmes/uzlīmes fails ?");
    EXPECT_EQ(faili.asked[0].filter, "QR2 faili|*.QR2");

    // the whole waybill from "Atskaites" (Ctrl+E): every line, as many labels as its quantity
    QAction* visai = ieraksts("Etiķetes visai pavadzīmei");
    ASSERT_TRUE(visai && visai->isEnabled());
    EXPECT_EQ(visai->shortcut(), QKeySequence("Ctrl+E"));
    // Called directly and not through the action, because the test needs the file path it returns.
    const QString fails = r->EtiketesVisaiPavadzimei();
    ASSERT_FALSE(fails.isEmpty());
    db::MemTable t;
    t.loadFromFile(fails);
    t.open();
    EXPECT_EQ(t.count(), 4);
    QFile::remove(fails);
    // The message about unmarked lines is still in the collector and would break the exact
    // comparison below.
    zinas.clear();
    staveties(tuksa);
    EXPECT_TRUE(r->EtiketesVisaiPavadzimei().isEmpty());
    EXPECT_EQ(zinas.shown, QStringList{"Nav zovade, kam drukāt !!!"});
}

TEST_F(IzrakstDrukaTests, EntriesWithoutTheirFormStayGreyAndTheTableHoldsEveryEntry) {
    int arLogu = 0;
    for (const IzrDrukasIeraksts& e : IzrDrukasIeraksti()) {
        SCOPED_TRACE(e.teksts);
        QAction* x = ieraksts(e.teksts);
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->isEnabled(), e.forma.has_value());
        // The bool counts as 0 or 1, so the sum is the number of entries that have a form.
        arLogu += e.forma.has_value();
    }
    // Exactly one entry has no form. Both totals are fixed numbers, so adding an entry or giving
    // that one its form means changing them here.
    EXPECT_EQ(IzrDrukasIeraksti().size(), 51u);
    EXPECT_EQ(arLogu, 50);
    // the sub-menus of "Atskaites" and the keys
    EXPECT_EQ(ieraksts("Rēķina druka")->shortcut(), QKeySequence("Ctrl+R"));
    EXPECT_EQ(ieraksts("Rēķins uz A5 formāta")->shortcut(), QKeySequence("F5"));
    EXPECT_EQ(ieraksts("Pavadzīmes druka bez caurskatīšanas")->shortcut(), QKeySequence("Ctrl+D"));
    EXPECT_EQ(ieraksts("Iekraušanas lapa")->shortcut(), QKeySequence()); // the operations entry has it
    QMenu* rekini = nullptr;
    for (QMenu* m : r->findChildren<QMenu*>())
        if (m->title() == "Rēķina formas") rekini = m;
    ASSERT_NE(rekini, nullptr);
    // Looks for the same action object, which proves that the entry sits in this sub-menu and not
    // just one with an equal caption.
    EXPECT_TRUE(rekini->actions().contains(ieraksts("Rēķina druka")));
}

// Needs no database or form, as the order is worked out from the three arguments alone.
TEST(IzrakstDrukaKartiba, TemplateOrderByOptionsAndCheckedGridOrder) {
    using L = QStringList;
    // With the first option on, the order is by the KART_IZR_PZ column and then by line key, even
    // though the second option is on too.
    EXPECT_EQ(IzrSablonaKartiba(true, true, {}), (L{"N_KLPREC.KART_IZR_PZ", "O_PRCOUT.ISN"}));
    const L grupa{"N_PRGRUP.KODS", "N_PRGRUP.GNOS", "N_KLPREC.ARTIKULS"};
    EXPECT_EQ(IzrSablonaKartiba(false, true, "ARTIKULS ASCENDING"), grupa);
    EXPECT_EQ(IzrSablonaKartiba(false, false, {}), grupa);
    // Text that is not a plain column and direction must leave no trace in the result, which is
    // the same list as for an empty order.
    EXPECT_EQ(IzrSablonaKartiba(false, false, "1; DROP TABLE X ASCENDING"), grupa);
}

} // namespace
