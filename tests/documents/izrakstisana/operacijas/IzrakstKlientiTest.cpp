/*
 * Checks how a client's terms are read and copied to a waybill, first by calling
 * LasitKlientaNoteikumus and KlientsPecKoda directly, then through the register form. In the form
 * test izKlientaIzvele takes the place of the client list, and the scripted modal accepts it with
 * the key held in izIzveletais. That key must therefore be set before each click on the client
 * button. The form test leads one waybill through successive choices, each building on the fields
 * the previous one left.
 */
#include "documents/izrakstisana/operacijas/IzrakstKlienti.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Form.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Key of the client that the replaced list reports as picked; both the opener and the modal
// answers read it when they run.
int izIzveletais = 0;

QWidget* izKlientaIzvele(Window w, QWidget* owner) {
    // Any request other than the client list gets no window.
    if (w != Window("n_klientSaraksts")) return nullptr;
    auto* f = new ui::Form(owner, "Izvele");
    f->setProperty(PickedKeyProperty, izIzveletais);
    return f;
}

// Client 401 with every term set (group 11: any choice), 402 of a card-only group (12) with a
// structural unit coded S-7, 403 whose group row is missing.
class IzrakstKlientiTests : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Nod')");
        // Two agents and two vehicles are needed to tell the client's own (202, 301) from those
        // last used in the form (201, 302).
        for (int a : {201, 202})
            izpildit(QStringLiteral("INSERT INTO N_AGENTS (ISN, GNOS, BONUSA_PROC) VALUES (%1, 'Ag %1', 1.5)")
                         .arg(a));
        for (int m : {301, 302})
            izpildit(QStringLiteral("INSERT INTO N_MASINA (ISN, GNOS) VALUES (%1, 'Auto %1')").arg(m));
        izpildit("INSERT INTO N_KLGRUP (ISN, GNOS, IZV_TIKAI_KODS) VALUES (11, 'Parasti', 0)");
        izpildit("INSERT INTO N_KLGRUP (ISN, GNOS, IZV_TIKAI_KODS) VALUES (12, 'Kartes', 1)");
        // Discount -5 gives way to -8 between 10.05. and 20.05. Persons are separated by
        // semicolons and addresses by vertical bars. The -1 in SPECPVNLIKME means no rate of its
        // own, unlike the 0 of client 402, which is a real rate.
        izpildit(
            "INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, ISKLGRUPA, ATLAIDE, ATLAIDE_PAP, ATLAIDE_NO, "
            "ATLAIDE_LIDZ, "
            "KONSIGN, ISAPMAKSVEIDS, BANKNR, SANEMPERSONA, ISKLAGENTS, ISMASINA, FASESIZM, TRANSPIZM, "
            "PZ_NELEGALIZ, ADRESELIST, QUIVOIZRTIPS, QUIVOIZRPAMATS, SPECPVNLIKME, BONUS_PROC) VALUES (401, "
            "'Alfa', 'K1', 11, -5, -8, '10.05.2024', '20.05.2024', 14, 0, 2, 'Anna;Jānis', 202, 301, 10, 20, "
            "'T', 'Rīga|Cēsis|Ogre', 'A', 'B', -1, 3)");
        izpildit(
            "INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, ISKLGRUPA, SPECPVNLIKME, ISKLAGENTS, ISMASINA) VALUES "
            "(402, 'Beta', 'K2', 12, 0, 1, 1)");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, ISKLGRUPA) VALUES (403, 'Gamma', 'K3', 9)");
        izpildit("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, KODS) VALUES (402, 'Filiāle', 'S-7')");
        izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS, BANKAKASECITS) VALUES (1, 'Kase', 1)");
        commit();
        // The form takes the default VAT from here; the direct calls below pass 21 themselves.
        d.DEF_PVN = 21;
    }
    testlib::TempDir dir;
};

TEST_F(IzrakstKlientiTests, CopiedTermsOfTheClient) {
    // Both ends of the extra discount's period count: -8 still holds on 20.05. and -5 returns on
    // 21.05. The charges are VAT on the client's 10 and 20: 21 percent gives 2.1 and 4.2. Of three
    // addresses only the first two are taken, and payment kind 0 becomes 1.
    struct {
        int klients;
        QDate datums;
        double atlaide, citas18, citas2_18;
        QStringList personas, adreses;
        int apmaksa, agents, masina;
        bool nelegaliz;
    } const tabula[] = {
        // the extra discount from its first day; the default VAT without the client's own rate
        {401, {2024, 5, 10}, -8, 2.1, 4.2, {"Anna", "Jānis"}, {"Rīga", "Cēsis"}, 1, 202, 301, true},
        {401, {2024, 5, 20}, -8, 2.1, 4.2, {"Anna", "Jānis"}, {"Rīga", "Cēsis"}, 1, 202, 301, true},
        {401, {2024, 5, 21}, -5, 2.1, 4.2, {"Anna", "Jānis"}, {"Rīga", "Cēsis"}, 1, 202, 301, true},
        // rate 0, no persons (one empty item), no addresses, agent and vehicle 1 change nothing
        {402, {2024, 5, 10}, 0, 0, 0, {""}, {}, 1, 0, 0, false},
    };
    for (const auto& t : tabula) {
        SCOPED_TRACE(t.klients);
        const KlientaNoteikumi n = LasitKlientaNoteikumus(c(), t.klients, t.datums, 21);
        ASSERT_TRUE(n.Atrasts);
        EXPECT_DOUBLE_EQ(n.Atlaide, t.atlaide);
        EXPECT_DOUBLE_EQ(n.Citas18, t.citas18);
        EXPECT_DOUBLE_EQ(n.Citas2_18, t.citas2_18);
        EXPECT_EQ(n.SanemPersonas, t.personas);
        EXPECT_EQ(n.Adreses, t.adreses);
        EXPECT_EQ(n.ApmaksasVeids, t.apmaksa);
        EXPECT_EQ(n.Agents, t.agents);
        EXPECT_EQ(n.Masina, t.masina);
        EXPECT_EQ(n.Nelegaliz, t.nelegaliz);
    }
    // KONSIGN is 14 days, so 01.05. gives 15.05. as the last day to pay.
    EXPECT_EQ(LasitKlientaNoteikumus(c(), 401, {2024, 5, 1}, 21).ApmLidz, QDate(2024, 5, 15));
    EXPECT_TRUE(LasitKlientaNoteikumus(c(), 402, {2024, 5, 1}, 21).TikaiKarte);

    // A code may come plain or framed by ";" and "?" as a card reader sends it. S-7 belongs to a
    // structural unit and leads to its client 402. An unknown code gives client 0 and not an
    // error.
    struct {
        const char* kods;
        int klients;
        bool karte;
    } const kodi[] = {{"K1", 401, false},  {";K1?", 401, false}, {"S-7", 402, true},
                      {";K2?", 402, true}, {"K3", 403, false}, // no group row: found, no card rule
                      {"K9", 0, false}};
    for (const auto& k : kodi) {
        const KodaKlients r = KlientsPecKoda(c(), QString::fromLatin1(k.kods));
        EXPECT_EQ(r.Klients, k.klients) << k.kods;
        EXPECT_EQ(r.TikaiKarte, k.karte) << k.kods;
    }
    // a 31-character code by its first 30
    izpildit("UPDATE N_KLIENT SET IDKODS='123456789012345678901234567890' WHERE ISN=403");
    izpildit("UPDATE N_KLIENT SET ISKLGRUPA=11 WHERE ISN=403");
    EXPECT_EQ(KlientsPecKoda(c(), QStringLiteral("123456789012345678901234567890X")).Klients, 403);
}

TEST_F(IzrakstKlientiTests, RegisterChoosesClientsByListAndByCard) {
    ui::ScriptedMessages zinas;
    ui::setMessages(&zinas);
    SetWindowOpener(&izKlientaIzvele);
    ui::ScriptedModal modals;
    // One answer for each of the three clicks on the client button in this test.
    for (int i = 0; i < 3; ++i)
        modals.answers.push_back([](QDialog& d) {
            d.setProperty(PickedKeyProperty, izIzveletais);
            return int(QDialog::Accepted);
        });
    TIzrakstisana f(nullptr, d);
    f.show();
    // Differ from the agent and vehicle of client 401, so 202 and 301 read later can only have
    // come from the client.
    f.Iestatijumi.LastIsNodala = 101;
    f.Iestatijumi.LastIsAgents = 201;
    f.Iestatijumi.LastIsMasina = 302;
    f.JaunaPavadzime(1);
    db::DataSet& ds = f.Dati->O_PAVADZ;
    // Falls within the extra discount's period, hence -8 below; 14 days later is 26.05., the
    // expected last day to pay.
    ds.field(u"DATUMS").setValue(QDateTime(QDate(2024, 5, 12), QTime()));
    izIzveletais = 401;
    f.btPircejsClick();
    EXPECT_TRUE(zinas.shown.isEmpty());
    EXPECT_EQ(ds.field(u"ISKLIENT").asInt(), 401);
    EXPECT_DOUBLE_EQ(ds.field(u"PIECENOJ").asDouble(), -8);
    EXPECT_EQ(ds.field(u"ISAGENTS").asInt(), 202);
    // This is the agent's BONUSA_PROC of 1.5, not the client's own BONUS_PROC of 3.
    EXPECT_DOUBLE_EQ(ds.field(u"AGENTS_BONUSS").asDouble(), 1.5);
    EXPECT_EQ(ds.field(u"ISMASINA").asInt(), 301);
    // With several persons or addresses on file, the first of each is filled in.
    EXPECT_EQ(ds.field(u"PZSANEMPERS").asString(), QStringLiteral("Anna"));
    EXPECT_EQ(ds.field(u"ADRESEFREE").asString(), QStringLiteral("Rīga"));
    EXPECT_EQ(ds.field(u"NELEGALIZ").asString(), QStringLiteral("T"));
    EXPECT_EQ(ds.field(u"APM_LIDZ").asDate(), QDate(2024, 5, 26));
    EXPECT_EQ(f.cmbAdreseFree->count(), 2);
    EXPECT_EQ(f.shPircejs->text(), QStringLiteral("Alfa"));

    // a card-only client from the list: client 1 and nothing copied
    izIzveletais = 402;
    f.btPircejsClick();
    EXPECT_EQ(zinas.shown, QStringList{QStringLiteral("Klients jāizvēlas ar klienta kartes palīdzību !!!")});
    EXPECT_EQ(ds.field(u"ISKLIENT").asInt(), 1);
    // The -8 left from client 401 shows that the refused choice changed the client but not the
    // terms.
    EXPECT_DOUBLE_EQ(ds.field(u"PIECENOJ").asDouble(), -8);

    // the same client by a reader's burst is taken; typed by hand it is refused
    zinas.clear();
    f.ShIdKods->clear();
    // The keys are sent without a pause, which makes them count as a card read. Client 402 has no
    // discount, so the -8 now becomes 0.
    QTest::keyClicks(f.ShIdKods, QStringLiteral(";K2?"));
    f.ShIdKodsExit();
    EXPECT_TRUE(zinas.shown.isEmpty());
    EXPECT_EQ(ds.field(u"ISKLIENT").asInt(), 402);
    EXPECT_DOUBLE_EQ(ds.field(u"PIECENOJ").asDouble(), 0);
    QTest::qWait(100); // the window's pending refreshes first
    f.ShIdKods->clear();
    QTest::keyClicks(f.ShIdKods, QStringLiteral("K"));
    // A gap longer than KartesIevadesMs between the two characters turns the same code into typing
    // by hand.
    QTest::qWait(KartesIevadesMs + 100);
    QTest::keyClicks(f.ShIdKods, QStringLiteral("2"));
    // Makes sure both characters are still there, so that the refusal below concerns K2 and not a
    // cut code.
    ASSERT_EQ(f.ShIdKods->text(), QStringLiteral("K2"));
    f.ShIdKodsExit();
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(
        zinas.shown[0].startsWith(QStringLiteral("Klientu drīkst izvēlēties tikai ar magnētisko karti \n")))
        << zinas.shown[0].toStdString();
    // A refused code is also cleared from the field.
    EXPECT_TRUE(f.ShIdKods->text().isEmpty());
    zinas.clear();
    f.ShIdKods->setText(QStringLiteral("K9"));
    f.ShIdKodsExit();
    EXPECT_EQ(zinas.shown, QStringList{QStringLiteral("Klients nav atrasts !!!")});

    // stored, then edited: choosing the client again keeps the delivery address
    ds.field(u"ISKLIENT").setValue(401);
    f.GetKlientKlasDati(2);
    // This address is not on the client's list, so a copy made again would replace it with "Rīga"
    // and be noticed.
    ds.field(u"ADRESEFREE").setValue(QStringLiteral("Valmiera"));
    ds.field(u"ISAPMAKSVEIDS").setValue(1);
    ds.post();
    commit();
    f.BtEditClick();
    // Keeping the address is tied to editing: on the new waybill above the same choice filled it
    // in.
    ASSERT_EQ(ds.state(), db::DataSet::State::Edit);
    izIzveletais = 401;
    f.btPircejsClick();
    EXPECT_EQ(ds.field(u"ADRESEFREE").asString(), QStringLiteral("Valmiera"));
    // Drops the unfinished edit, then both global hooks are detached, because zinas ends with this
    // test.
    ds.cancelPending();
    SetWindowOpener(nullptr);
    ui::setMessages(nullptr);
}

} // namespace
