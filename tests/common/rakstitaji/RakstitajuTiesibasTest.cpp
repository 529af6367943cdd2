/*
 * Checks that document writers refuse users whose rights text lacks the needed letter, and that
 * the rights table and the program's sources name the same writer classes. A scan of the source
 * folders finds the classes that hold the save type, and a map of closures keyed by those class
 * names writes a small document through each writer. The closures read departments, a client and
 * goods that the fixture prepares, so they must run after SetUp. Refusals are proved by comparing
 * prints of the tables taken before and after the attempt. The last tests question the rights
 * functions directly, without a writer.
 */
#include "common/data/RakstitajuTiesibas.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/rakstitaji/TO_atgpavTable.h"
#include "common/rakstitaji/TO_parcpvTable.h"
#include "common/rakstitaji/TO_parpavTable.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "tests/common/rakstitaji/RakstitajuVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TabuluNospiedums.h"
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <map>

namespace {

// The writer classes of the program's sources: every class holding a document save of its own, in
// whichever library it was written, so one added later is found without a list kept by hand.
std::map<QString, QString> rakstitajuKlasesNoKoda() {
    // Keyed by class name, so a class counts once however many members of the save type it has.
    std::map<QString, QString> klases; // class -> file
    const QString sakne = testlib::sourceDir();
    // The match needs class or struct straight after a line break, which leaves out indented
    // nested types and "enum class". Neither a semicolon nor a brace may stand between the name
    // and the opening brace, so a forward declaration such as "class X;" is not taken for a body.
    static const QRegularExpression klase(QStringLiteral(R"(\n(?:class|struct)\s+(\w+)[^;{]*\{)"));
    // Needs the type, white space, a name and then one of ; { or (. A member "DokumentaSaglabasana
    // s;" matches, while a parameter "DokumentaSaglabasana& s" does not, because the ampersand
    // stands where white space is required.
    static const QRegularExpression loceklis(QStringLiteral(R"(\bDokumentaSaglabasana\s+\w+\s*[;{(])"));
    // Folders directly under the source root, each read with its subfolders. The tests folder is
    // not in the list, so writers declared by tests do not count. A new top-level source folder
    // has to be added here before its writers are seen.
    for (const char* mape : {"common", "sesija", "dialogs", "settings", "Klasifikatori", "documents",
                             "reports", "exchange", "service", "app"}) {
        QDirIterator it(sakne + QLatin1Char('/') + QLatin1String(mape),
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString cels = it.next();
            QFile f(cels);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString teksts = QString::fromUtf8(f.readAll());
            // A file without the type's name cannot hold a match, so the two expressions are
            // spared on it.
            if (!teksts.contains(QLatin1String("DokumentaSaglabasana"))) continue;
            // each class's body up to the next class: a member of the save type makes it a writer
            auto m = klase.globalMatch(teksts);
            // Name and start offset of each class in text order. The order matters, because the
            // start of one entry serves as the end of the one before it.
            std::vector<std::pair<QString, qsizetype>> sakumi;
            while (m.hasNext()) {
                const auto x = m.next();
                sakumi.emplace_back(x.captured(1), x.capturedStart());
            }
            for (size_t i = 0; i < sakumi.size(); ++i) {
                const qsizetype no = sakumi[i].second;
                // The last class runs to the end of the text. With classes starting at 100 and 900
                // in a text of 2000 characters, the slices are 100 to 900 and 900 to 2000. Code
                // between two classes, such as method bodies, therefore counts to the class above
                // it.
                const qsizetype lidz = i + 1 < sakumi.size() ? sakumi[i + 1].second : teksts.size();
                // The save type's own slice can name the type in a matching form, yet it is not a
                // writer and needs no right.
                if (sakumi[i].first == QLatin1String("DokumentaSaglabasana")) continue;
                // The stored path is cut after the root and its slash, so failure messages show it
                // relative to the source root.
                if (loceklis.match(teksts.mid(no, lidz - no)).hasMatch())
                    klases[sakumi[i].first] = cels.mid(sakne.size() + 1);
            }
        }
    }
    return klases;
}

// Builds a rights text that gives every kind in the table the same letters. The entries follow one
// another with no separator: for codes 01 and 57 and the letters TFFF the result is
// "01_TFFF57_TFFF".
QString tiesibas(const QString& burti) {
    QString t;
    for (const RakstitajaTiesibas& r : RakstitajuTiesibas())
        t += r.kods + QLatin1Char('_') + burti;
    return t;
}

} // namespace

// Holds the keys that the writer closures use. The closures capture this and read the keys when
// they run, so they are valid only while the fixture lives.
class RakstitajuTiesibasTests : public RakstitajuVide {
protected:
    // The base set-up comes first because the inherited helpers after it build on its state. Two
    // departments are made since a transfer needs one to leave and another to enter; the opening
    // state is laid down for n, the department the closures write from.
    void SetUp() override {
        RakstitajuVide::SetUp();
        n = nodala();
        n2 = nodala();
        k = klients();
        trisPreces();
        sakumaStavoklis(n);
    }
    // Passes on the session's own user as the starting point, with another name and rights text,
    // so a test can vary just these two.
    Lietotajs lietotajs(const QString& vards, const QString& teksts) const {
        return testlib::citsLietotajs(d.LietotajaDati(), vards, teksts);
    }

    // One header with its line, and one line into a header given, through each writer the program has.
    struct Rakstisana {
        // Returns the key of the header it wrote, which the caller passes to rinda as its second
        // argument. A refusal leaves as an exception, so no return value stands for it.
        std::function<int(const Lietotajs&)> galva;
        std::function<void(const Lietotajs&, int galva)> rinda;
    };
    // The keys must be spelled exactly like the class names in the sources, because the first test
    // looks up each scanned class here. A new writer needs an entry with both closures, or that
    // test fails.
    std::map<QString, Rakstisana> rakstisanas() {
        const QDate diena(2024, 3, 10);
        std::map<QString, Rakstisana> r;
        // The date is captured by value because the closures outlive this function's locals.
        r[QStringLiteral("TO_prcoutTable")] = {[=, this](const Lietotajs& l) {
                                                   TO_prcoutTable w(c(), l);
                                                   w.ISKLIENT = k;
                                                   w.ISNODALA = n;
                                                   w.DATUMS = diena;
                                                   w.NR_PAVADZ = QStringLiteral("T-1");
                                                   w.O_PAVOUTInsert();
                                                   w.ISPRECE = p1;
                                                   w.DAUDZUMS = 1;
                                                   w.CENA = 2;
                                                   w.O_PRCOUTInsert();
                                                   w.Saglabat();
                                                   // The key is read from the writer after the save,
                                                   // before the writer goes out of scope.
                                                   return w.ISPAVOUT;
                                               },
                                               [=, this](const Lietotajs& l, int g) {
                                                   TO_prcoutTable w(c(), l);
                                                   // Setting the key of an existing header takes the
                                                   // place of the header insert, so this closure tests
                                                   // the right at the line and not at the header.
                                                   w.ISPAVOUT = g;
                                                   w.ISPRECE = p2;
                                                   w.DAUDZUMS = 1;
                                                   w.O_PRCOUTInsert();
                                                   // A second line goes in by another route: the goods
                                                   // record is handed over first and written by a
                                                   // separate call. If the insert above already refuses
                                                   // the user, the exception ends the closure and this
                                                   // route is not reached; a permitted user passes
                                                   // through both routes before the one save.
                                                   w.O_PRCOUTPievienot(rakstitaji::PrecePecIsn(c(), p3));
                                                   w.O_PRCOUTIerakstit();
                                                   w.Saglabat();
                                               }};
        r[QStringLiteral("TO_preceTable")] = {[=, this](const Lietotajs& l) {
                                                  TO_preceTable w(c(), l, d.FirmasDati());
                                                  w.ISKLIENT = k;
                                                  w.ISNODALA = n;
                                                  w.DAT_SANEM = diena;
                                                  w.NR_PAVADZ = QStringLiteral("T-1");
                                                  w.O_PAVADZInsert();
                                                  w.ISPRECE = p1;
                                                  w.DAUDZUMS = 1;
                                                  w.CENA = 2;
                                                  w.O_PRECEInsert();
                                                  w.Saglabat();
                                                  return w.ISPAVADZ;
                                              },
                                              [=, this](const Lietotajs& l, int g) {
                                                  TO_preceTable w(c(), l, d.FirmasDati());
                                                  w.ISPAVADZ = g;
                                                  w.ISPRECE = p2;
                                                  w.DAUDZUMS = 1;
                                                  w.O_PRECEInsert();
                                                  w.Saglabat();
                                              }};
        r[QStringLiteral("TO_parpavTable")] = {[=, this](const Lietotajs& l) {
                                                   TO_parpavTable w(c(), l);
                                                   w.ISNODALANO = n;
                                                   // The transfer is the one document here with two
                                                   // departments and no client.
                                                   w.ISNODALAUZ = n2;
                                                   w.DATUMS = diena;
                                                   w.NR_PAVADZ = QStringLiteral("T-1");
                                                   w.O_PARPAVInsert();
                                                   w.ISPRECE = p1;
                                                   w.DAUDZUMS = 1;
                                                   w.O_PARPRCInsert();
                                                   w.Saglabat();
                                                   return w.ISPARVPAV;
                                               },
                                               [=, this](const Lietotajs& l, int g) {
                                                   TO_parpavTable w(c(), l);
                                                   w.ISPARVPAV = g;
                                                   w.ISPRECE = p2;
                                                   w.DAUDZUMS = 1;
                                                   w.O_PARPRCInsert();
                                                   // As with the sales lines, the handed-over goods
                                                   // record gives a second route to a line, after the
                                                   // direct insert.
                                                   w.O_PARPRCPievienot(rakstitaji::PrecePecIsn(c(), p3));
                                                   w.O_PARPRCIerakstit();
                                                   w.Saglabat();
                                               }};
        r[QStringLiteral("TO_atgpavTable")] = {[=, this](const Lietotajs& l) {
                                                   TO_atgpavTable w(c(), l);
                                                   w.ISKLIENT = k;
                                                   w.ISNODALA = n;
                                                   w.DATUMS = diena;
                                                   w.NR_PAVADZ = QStringLiteral("T-1");
                                                   w.O_ATGPAVInsert();
                                                   w.ISPRECE = p1;
                                                   w.DAUDZUMS = 1;
                                                   w.O_ATGPRCInsert();
                                                   w.Saglabat();
                                                   return w.ISATGPAV;
                                               },
                                               [=, this](const Lietotajs& l, int g) {
                                                   TO_atgpavTable w(c(), l);
                                                   w.ISATGPAV = g;
                                                   w.ISPRECE = p2;
                                                   w.DAUDZUMS = 1;
                                                   w.O_ATGPRCInsert();
                                                   w.Saglabat();
                                               }};
        r[QStringLiteral("TO_parcpvTable")] = {[=, this](const Lietotajs& l) {
                                                   TO_parcpvTable w(c(), l, d.FirmasDati());
                                                   w.ISNODALA = n;
                                                   w.DATUMS = diena;
                                                   w.NR_PAVADZ = QStringLiteral("T-1");
                                                   w.O_PARCPVInsert();
                                                   w.ISPRECE = p1;
                                                   // A revaluation line carries a new price and no
                                                   // quantity, unlike the lines of the other writers.
                                                   w.CENA_UZ = 9;
                                                   w.O_PARCPRInsert();
                                                   w.Saglabat();
                                                   return w.ISPARCPV;
                                               },
                                               [=, this](const Lietotajs& l, int g) {
                                                   TO_parcpvTable w(c(), l, d.FirmasDati());
                                                   w.ISPARCPV = g;
                                                   // This line closure sets the department and date
                                                   // again beside the header's key, which the other
                                                   // line closures do not do.
                                                   w.ISNODALA = n;
                                                   w.DATUMS = diena;
                                                   w.ISPRECE = p2;
                                                   w.CENA_UZ = 7;
                                                   w.O_PARCPRInsert();
                                                   w.Saglabat();
                                               }};
        r[QStringLiteral("TO_paspavTable")] = {[=, this](const Lietotajs& l) {
                                                   TO_paspavTable w(c(), l);
                                                   w.ISKLIENT = k;
                                                   w.ISNODALA = n;
                                                   w.DATUMS = diena;
                                                   w.NR_PAVADZ = QStringLiteral("T-1");
                                                   w.O_PASPAVInsert();
                                                   w.ISPRECE = p1;
                                                   w.DAUDZUMS = 1;
                                                   w.O_PASPRCInsert();
                                                   w.Saglabat();
                                                   return w.ISPASPAV;
                                               },
                                               [=, this](const Lietotajs& l, int g) {
                                                   TO_paspavTable w(c(), l);
                                                   w.ISPASPAV = g;
                                                   w.ISPRECE = p2;
                                                   w.DAUDZUMS = 1;
                                                   w.O_PASPRCInsert();
                                                   w.Saglabat();
                                               }};
        return r;
    }
    // Zero until SetUp fills them with the keys of two departments and a client.
    int n = 0, n2 = 0, k = 0;
};

// Every writer class of the sources is named by the rights table, and the table names no class the
// sources lack; this test writes through each one below.
TEST_F(RakstitajuTiesibasTests, EveryWriterOfTheSourcesHasItsRight) {
    const std::map<QString, QString> koda = rakstitajuKlasesNoKoda();
    // Guards the loop below: an empty scan, for example from a wrong source root, would leave it
    // nothing to check and let it pass. The assertion stops the test at once.
    ASSERT_GE(koda.size(), 6u) << "the scan found too few writers to be reading the sources";
    const auto parbaudes = rakstisanas();
    for (const auto& [klase, fails] : koda) {
        // Filled by the lookup; here just the lookup's yes or no counts.
        RakstitajaVeids v{};
        EXPECT_TRUE(RakstitajsPecKlases(klase, v))
            << klase.toStdString() << " (" << fails.toStdString()
            << ") writes documents but the rights table of the writers names no right for it";
        EXPECT_TRUE(parbaudes.count(klase)) << klase.toStdString() << " has no case in this test";
    }
    // The opposite direction: a class renamed or removed in the sources leaves its old name in the
    // table, and this loop reports it.
    for (const RakstitajaTiesibas& r : RakstitajuTiesibas())
        for (const QString& klase : r.klases)
            EXPECT_TRUE(koda.count(klase))
                << "the rights table names " << klase.toStdString() << ", which the sources no longer hold";
}

// A viewer and a user who may edit but not add get the kind's refusal from the header and from a
// line of a header that is there, and nothing is written: no row, no log row, no stock. A user with
// only that kind's right writes, and so does ADMIN.
TEST_F(RakstitajuTiesibasTests, EachWriterRefusesWhomItsRightDoesNotLetAdd) {
    for (const auto& [klase, r] : rakstisanas()) {
        SCOPED_TRACE(klase.toStdString());
        RakstitajaVeids veids{};
        ASSERT_TRUE(RakstitajsPecKlases(klase, veids));
        const QString kods = RakstitajaTiesibasPec(veids).kods;
        // The session's user writes a real header first, so the refused line attempts below aim at
        // a document that exists and cannot fail merely for want of one.
        const int galva = r.galva(d.LietotajaDati());
        ASSERT_GT(galva, 0);
        commit();
        // The second letter stands for edit, the third for new and the fourth for delete. TFFF has
        // none of these; TTFT has edit and delete, which shows that neither of them stands in for
        // the missing new letter.
        for (const QString& burti : {QStringLiteral("TFFF"), QStringLiteral("TTFT")}) {
            SCOPED_TRACE(burti.toStdString());
            const Lietotajs l = lietotajs(QStringLiteral("SKATITAJS"), tiesibas(burti));
            // Taken afresh for each user, after the permitted header was written, so a difference
            // can come only from this user's two attempts.
            const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
            try {
                r.galva(l);
                ADD_FAILURE() << "the header was let through";
            } catch (const TiesibuAtteikums& e) {
                // The text is compared as well as the type, which is why this attempt uses try and
                // catch. The message must be the one for this kind and for adding; an exception of
                // another type would fail the test.
                EXPECT_EQ(e.message(), AtteikumaZina(veids, Darbiba::Jauns));
            }
            EXPECT_THROW(r.rinda(l, galva), TiesibuAtteikums);
            // One comparison covers both the header and the line attempt. The prints are read
            // through the connection the writers used, so rows left uncommitted on it would show
            // too.
            EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
        }
        // the kind's own right, and no other, lets both through
        const Lietotajs sava = lietotajs(QStringLiteral("RAKSTITAJS"), kods + QStringLiteral("_TTTF"));
        // A key above the first header's shows that a new header was made.
        EXPECT_GT(r.galva(sava), galva);
        r.rinda(sava, galva);
        EXPECT_GT(skaits(c(), QStringLiteral("O_OPERACIJAS"), QStringLiteral("IEVKODS = 'RAKSTITAJS'")), 0);
        // Starts from full letters for every kind and cuts out this kind's entry. With codes 01
        // and 57, removing "01_TTTT" from "01_TTTT57_TTTT" leaves "57_TTTT", so full rights
        // elsewhere must not open this writer.
        const QString citas = tiesibas(QStringLiteral("TTTT")).remove(kods + QStringLiteral("_TTTT"));
        EXPECT_THROW(r.galva(lietotajs(QStringLiteral("CITS"), citas)), TiesibuAtteikums);
        commit();
    }
}

// The levelling writes sales and receiving waybills under its own right: a clerk with it and without
// the registers' rights writes them, a viewer of it does not.
TEST_F(RakstitajuTiesibasTests, AToolWritesAnotherKindUnderTheRightTheTableGivesIt) {
    const QString kods = RakstitajaTiesibasPec(RakstitajaVeids::Izlidzinasana).kods;
    const auto rakstit = [&](const Lietotajs& l) {
        // The third argument makes the writer ask for the right of the given kind, although the
        // document it writes is an ordinary sale.
        TO_prcoutTable w(c(), l, RakstitajaVeids::Izlidzinasana);
        w.ISKLIENT = k;
        w.ISNODALA = n;
        w.DATUMS = QDate(2024, 3, 10);
        w.O_PAVOUTInsert();
        w.ISPRECE = p1;
        w.DAUDZUMS = 1;
        w.O_PRCOUTInsert();
        w.Saglabat();
        return w.ISPAVOUT;
    };
    const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
    // Full letters under code 18 do not help here, since the writer asks under the tool's own
    // code, where this user may only view.
    EXPECT_THROW(rakstit(lietotajs(QStringLiteral("SKATITAJS"), kods + QStringLiteral("_TFFF18_TTTT"))),
                 TiesibuAtteikums);
    EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
    // The letters are now the other way round: the tool's code has the edit letter and code 18
    // only the viewing one. Passing with TTFF also shows that this kind adds by its edit letter.
    EXPECT_GT(rakstit(lietotajs(QStringLiteral("NOLIKTAVA"), kods + QStringLiteral("_TTFF18_TFFF"))), 0);
}

// The windows' question and the writers' refusal read one table: the letters of each kind, ADMIN
// in every kind, nothing from an empty text.
TEST_F(RakstitajuTiesibasTests, TheCommandsStateAnswersAsTheWriterRefuses) {
    for (const RakstitajaTiesibas& r : RakstitajuTiesibas()) {
        SCOPED_TRACE(r.kods.toStdString());
        // The expected answers follow the table, because a kind may tie adding or deleting to its
        // edit letter. Where jaunaBurts equals Labot, TTFF must allow adding and TFTF must not;
        // where it equals Jauns, the two answers swap. Deleting follows dzestBurts in the same
        // way.
        const struct {
            QString burti;
            bool labot, jauns, dzest;
        } gadijumi[] = {{QStringLiteral("TFFF"), false, false, false},
                        {QStringLiteral("TTFF"), true, r.jaunaBurts == int(Darbiba::Labot),
                         r.dzestBurts == int(Darbiba::Labot)},
                        {QStringLiteral("TFTF"), false, r.jaunaBurts == int(Darbiba::Jauns), false},
                        {QStringLiteral("TFFT"), false, false, r.dzestBurts == int(Darbiba::Dzest)}};
        for (const auto& g : gadijumi) {
            const Lietotajs l = lietotajs(QStringLiteral("L"), r.kods + QLatin1Char('_') + g.burti);
            EXPECT_EQ(VarRakstit(l, r.veids, Darbiba::Labot), g.labot) << g.burti.toStdString();
            EXPECT_EQ(VarRakstit(l, r.veids, Darbiba::Jauns), g.jauns) << g.burti.toStdString();
            EXPECT_EQ(VarRakstit(l, r.veids, Darbiba::Dzest), g.dzest) << g.burti.toStdString();
            // The throwing form must agree with the yes-or-no form: wherever adding or deleting is
            // denied above, asking for it has to throw.
            if (!g.jauns) EXPECT_THROW(PrasitTiesibas(l, r.veids, Darbiba::Jauns), TiesibuAtteikums);
            if (!g.dzest) EXPECT_THROW(PrasitTiesibas(l, r.veids, Darbiba::Dzest), TiesibuAtteikums);
        }
        EXPECT_FALSE(VarRakstit(lietotajs(QStringLiteral("L"), {}), r.veids, Darbiba::Jauns));
        // The rights text is as empty as in the check above, so the name alone makes the
        // difference.
        const Lietotajs admin = lietotajs(QStringLiteral("ADMIN"), {});
        for (Darbiba x : {Darbiba::Labot, Darbiba::Jauns, Darbiba::Dzest})
            EXPECT_TRUE(VarRakstit(admin, r.veids, x));
        EXPECT_TRUE(AtteikumaZina(r.veids, Darbiba::Jauns).startsWith(QStringLiteral("Jums nav tiesību")));
    }
}

// The special prices have one letter for every change: its edit letter adds and deletes them too, and
// the new and delete letters without it let none through.
TEST_F(RakstitajuTiesibasTests, TheSpecialPricesAreAddedAndDeletedByTheirEditLetter) {
    // One expected answer serves all three actions, since a single letter decides them. "57_TTFF"
    // allows the three, "57_TFTT" none despite its new and delete letters, and in the last row the
    // full letters of code 01 must not carry over to code 57.
    const struct {
        const char* tiesibas;
        bool var;
    } gadijumi[] = {{"57_TTFF", true}, {"57_TFTT", false}, {"01_TTTT57_TFFF", false}};
    for (const auto& g : gadijumi) {
        const Lietotajs l = lietotajs(QStringLiteral("L"), QString::fromLatin1(g.tiesibas));
        for (Darbiba x : {Darbiba::Labot, Darbiba::Jauns, Darbiba::Dzest})
            EXPECT_EQ(VarRakstit(l, RakstitajaVeids::SpecCenas, x), g.var) << g.tiesibas << " " << int(x);
    }
}
