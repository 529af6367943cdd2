// The clerk's walk of the PrestaShop connector window on the demonstration firm against a local
// stand-in of the shop's web service: opened from its menu entry, the settings typed through every
// check, only paid orders taken in, once each, the start number left at the oldest order still to
// come, and a link to another host refused.
#include "exchange/prestashop/WWWPrestaShopForm.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/app/klerks/RunasZime.h"
#include "tests/app/klerks/SavienotajaCels.h"
#include "tests/peers/PrestaShopServeris.h"
#include "tests/testlib/AizsargataVertiba.h"
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

class PrestaShopCels : public KlerkaDiena {
protected:
    void SetUp() override {
        KlerkaDiena::SetUp();
        db::Query(c(), QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (951, 'Presta noliktava')"))
            .exec();
        c().shared().commitRetaining();
    }
    TWWWPrestaShop* Atvert() {
        TWWWPrestaShop* w = KlerkaDiena::Atvert<TWWWPrestaShop>(
            {QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
             QStringLiteral("Datu apmaiņa ar Prestashop WWW veikalu")});
        if (w) {
            w->pulkstenis = [this] { return laiks; };
            w->caFails = srv.sertifikats();
        }
        return w;
    }
    // Opened with every setting typed.
    TWWWPrestaShop* Gatavs() {
        TWWWPrestaShop* w = Atvert();
        if (!w) return nullptr;
        testlib::Window l = klerks.on(w);
        l.type(QStringLiteral("edFTPVieta"), srv.adrese());
        l.type(QStringLiteral("edFTPUserName"), QStringLiteral("PS_Sl3pena_ATSLEGA"));
        l.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Presta noliktava"));
        return w;
    }
    int skaits(const QString& s) {
        db::Query q(c(), s);
        q.open();
        return q.field(0).asInt();
    }
    QString vertiba(const QString& s) {
        db::Query q(c(), s);
        q.open();
        return q.eof() ? QString() : q.field(0).asString();
    }
    QStringList numuri() {
        QStringList r;
        db::Query q(c(),
                    QStringLiteral("SELECT NR_PAVADZ FROM O_PASPAV WHERE WEB_PASUTIJUMS = 'T' ORDER BY ISN"));
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asString();
        return r;
    }
    testlib::PrestaShopServeris srv{QStringLiteral("PS_Sl3pena_ATSLEGA")};
    const QDateTime laiks{QDate(2026, 12, 16), QTime(9, 5, 7)};
};

TEST_F(PrestaShopCels, OnlyPaidOrdersOnceEachAndTheStartNumberWaitsForTheUnpaid) {
    srv.klients(7, QStringLiteral("Liepa"), QStringLiteral("Marta"), QStringLiteral("marta@example.lv"));
    const QList<testlib::PrestaShopRinda> rindas1{
        {QStringLiteral("PS-1"), QStringLiteral("Galds"), QStringLiteral("100.5"), QStringLiteral("2")},
        {QStringLiteral("PS-2"), QStringLiteral("Krēsls"), QStringLiteral("20"), QStringLiteral("4")}};
    srv.pasutijums(1, QStringLiteral("5"), 7, QStringLiteral("2024-06-03 00:00:00"), rindas1);
    srv.pasutijums(2, QStringLiteral("3"), 7, QStringLiteral("2024-06-04 00:00:00"), rindas1);
    srv.pasutijums(
        3, QStringLiteral("5"), 7, QStringLiteral("0000-00-00 00:00:00"),
        {{QStringLiteral("PS-1"), QStringLiteral("Galds"), QStringLiteral("100.5"), QStringLiteral("1")},
         {QString(), QString(), QStringLiteral("0"), QStringLiteral("0")},
         {QStringLiteral("PS-3"), QStringLiteral("Plaukts"), QStringLiteral("5"), QStringLiteral("1")}});
    srv.pasutijums(4, QStringLiteral("5"), 7, QStringLiteral("2024-06-05 00:00:00"), rindas1, 500);
    TWWWPrestaShop* w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Datu apmaiņa ar Prestashop"));
    EXPECT_EQ(w->edPasutSakumaNr->text(), QStringLiteral("1"));
    EXPECT_EQ(w->edFTPUserName->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(w->findChild<QLineEdit*>(QStringLiteral("edSanemtTime"))->isVisible());
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    testlib::Window l = klerks.on(w);
    ParbauditSolus(
        klerks, l, QStringLiteral("Pasūtījumu datu saņemšana"),
        {{[] {}, "Nav ievadīta WEB adrese !!!"},
         {[&] { l.type(QStringLiteral("edFTPVieta"), srv.adrese()); }, "Nav ievadīta WEB atslēga !!!"},
         {[&] { l.type(QStringLiteral("edFTPUserName"), QStringLiteral("PS_Sl3pena_ATSLEGA")); },
          "Nav ievadīta nodaļa/noliktava !!!"},
         {[&] { l.select(QStringLiteral("cmbNodalaIn"), QStringLiteral("Presta noliktava")); }, nullptr}});
    // order 4, which the shop answered 500, is counted as not taken in
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Pasūtījumi saņemti, netika ierakstīti 1 no 4"));
    // paid and new: 1 and 3 (its lines end at the empty reference; dated by the day it was made)
    EXPECT_EQ(numuri(), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(
        skaits(QStringLiteral(
            "SELECT COUNT(*) FROM O_PASPRC R JOIN O_PASPAV P ON P.ISN = R.ISPASPAV WHERE P.NR_PAVADZ = '3' "
            "AND P.WEB_PASUTIJUMS = 'T'")),
        1);
    EXPECT_TRUE(ProcesaRindas(w).contains(
        QStringLiteral("Pasūtījums Nr 2 datums 2024-06-04 00:00:00 statuss nav Apmaksāts(5), bet ir 3")));
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE SUBSCRIBE_MAIL = 'marta@example.lv' "
                                    "AND GNOS = 'Liepa Marta' "
                                    "AND PILSETA = 'Jelgava' AND MOBTELEFONS = '26000000'")),
              1);
    // the client was known at order 3: its address was not asked again
    EXPECT_EQ(srv.celi().filter(QStringLiteral("/api/addresses/")).size(), 1);
    EXPECT_TRUE(srv.celi().filter(QStringLiteral("bez atslēgas")).isEmpty());
    // the unpaid order 2 is the oldest still to come
    EXPECT_EQ(w->edPasutSakumaNr->text(), QStringLiteral("2"));

    // order 2 is paid now, 4 answers again; 6 lists a link of another host
    srv.pasutijums(2, QStringLiteral("5"), 7, QStringLiteral("2024-06-04 00:00:00"), rindas1);
    srv.pasutijums(4, QStringLiteral("5"), 7, QStringLiteral("2024-06-05 00:00:00"), rindas1);
    srv.pasutijums(6, QStringLiteral("5"), 7, QStringLiteral("2024-06-06 00:00:00"), rindas1, 0,
                   QStringLiteral("https://citur.example/api/orders/6"));
    srv.aizmirst();
    l.press(QStringLiteral("Pasūtījumu datu saņemšana"));
    EXPECT_EQ(numuri(), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"),
                                     QStringLiteral("4")}));
    EXPECT_TRUE(ProcesaRindas(w).contains(
        QStringLiteral("Pasūtījuma 6 adrese nav šī veikala adresē - netika ielasīts")));
    for (const QString& cels : srv.celi())
        EXPECT_FALSE(cels.contains(QStringLiteral("/6"))) << cels.toStdString();
    EXPECT_EQ(w->edPasutSakumaNr->text(), QStringLiteral("6"));
    // a rerun writes nothing
    srv.pasutijums(6, QStringLiteral("5"), 7, QStringLiteral("2024-06-06 00:00:00"), rindas1);
    l.press(QStringLiteral("Pasūtījumu datu saņemšana"));
    l.press(QStringLiteral("Pasūtījumu datu saņemšana"));
    EXPECT_EQ(numuri().size(), 5);
    EXPECT_EQ(w->edPasutSakumaNr->text(), QStringLiteral("6"));
    // a start number that is no number is told before anything is asked
    l.type(QStringLiteral("edPasutSakumaNr"), QStringLiteral("pieci"));
    l.press(QStringLiteral("Pasūtījumu datu saņemšana"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Sākuma numuram jābūt veselam skaitlim !!!"));
    // kept in the key when the program ends
    l.type(QStringLiteral("edPasutSakumaNr"), QStringLiteral("6"));
    delete w;
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\WWWPrestaShop"), false));
    EXPECT_EQ(r.readString(QStringLiteral("PasutSakumaNr")), QStringLiteral("6"));
    for (const QString& t : klerks.shown())
        EXPECT_FALSE(t.contains(QStringLiteral("Sl3pena"))) << t.toStdString();
}

TEST_F(PrestaShopCels, SettingsAndTheScheduleAreKeptAcrossAStart) {
    TWWWPrestaShop* w = Gatavs();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    l.type(QStringLiteral("edPasutSakumaNr"), QStringLiteral("17"));
    w->findChild<ui::RadioGroup*>(QStringLiteral("rdSanemt"))->setItemIndex(2);
    l.type(QStringLiteral("edSanemtTime"), QStringLiteral("25"));
    const QString atslega = w->registraCels();
    delete w;
    EXPECT_EQ(vertiba(QStringLiteral("SELECT PRESTASHOP_HTTP || '|' || E_SHOP_ISNODALA_IN FROM N_ISI2")),
              srv.adrese() + QStringLiteral("|951"));
    // the web-service key under the installation's key
    EXPECT_TRUE(IrAizsargata(vertiba(QStringLiteral("SELECT PRESTASHOP_CLIENTID FROM N_ISI2")),
                             QStringLiteral("PS_Sl3pena_ATSLEGA")));
    {
        reg::RegKey r;
        ASSERT_TRUE(r.openKey(atslega, false));
        EXPECT_EQ(r.readString(QStringLiteral("PasutSakumaNr")), QStringLiteral("17"));
        EXPECT_EQ(r.readInteger(QStringLiteral("AutoSanemt")), 2);
        EXPECT_EQ(r.readString(QStringLiteral("SanemtTime")), QStringLiteral("25"));
    }
    w = Atvert();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->edFTPVieta->text(), srv.adrese());
    EXPECT_EQ(w->edFTPUserName->text(), QStringLiteral("PS_Sl3pena_ATSLEGA"));
    EXPECT_EQ(w->edFTPUserName->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->cmbNodalaIn->currentText(), QStringLiteral("Presta noliktava"));
    EXPECT_EQ(w->edPasutSakumaNr->text(), QStringLiteral("17"));
    EXPECT_EQ(w->findChild<ui::RadioGroup*>(QStringLiteral("rdSanemt"))->itemIndex(), 2);
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("edSanemtTime"))->text(), QStringLiteral("25"));
}

// A receipt whose order list the shop answers with its error status, a page of HTML or bytes that are
// no XML with 200, or whose connection closes before its answer or half-way through it: told as orders
// not received, the run mark and the start number left where they were; the run after it takes the
// order in once and marks.
TEST_F(PrestaShopCels, AReceiptTheShopDidNotAnswerLeavesTheMark) {
    const QDateTime agrak(QDate(2026, 12, 1), QTime(7, 0));
    const auto teksts = &ZimesTeksts;
    IestatitZimi(QStringLiteral("Software\\Tolvern\\Kalnavo\\WWWPrestaShop"), QStringLiteral("LastReceive"),
                 agrak);
    srv.klients(7, QStringLiteral("Liepa"), QStringLiteral("Marta"), QStringLiteral("marta@example.lv"));
    srv.pasutijums(
        4, QStringLiteral("5"), 7, QStringLiteral("2024-06-04 00:00:00"),
        {{QStringLiteral("PS-1"), QStringLiteral("Galds"), QStringLiteral("100.5"), QStringLiteral("2")}});
    TWWWPrestaShop* w = Gatavs();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    const auto zime = [&] { return Zime(w->registraCels(), QStringLiteral("LastReceive")); };
    const struct {
        int statuss;
        const char* saraksts;
        const char* kapec;
    } atteikumi[] = {
        {500, nullptr, "veikals atbildēja ar kļūdu 500"},
        {0, "<html><body>Apkope</body></html>", "veikala atbilde nav pasūtījumu saraksts"},
        {0, "\x01 nav XML <", "veikala atbilde nav pasūtījumu saraksts"},
        {-2, nullptr, "savienojums ar veikalu neizdevās"}, // closed before any answer
        {-3, nullptr, "savienojums ar veikalu neizdevās"}, // cut half-way through the list
    };
    for (const auto& a : atteikumi) {
        srv.sarakstaStatuss(a.statuss);
        srv.sarakstaTeksts(a.saraksts ? QString::fromUtf8(a.saraksts) : QString());
        w->lstProcess->clear();
        l.press(QStringLiteral("Pasūtījumu datu saņemšana"));
        const QStringList r = ProcesaRindas(w);
        const QString beigas = QStringLiteral("Pasūtījumi netika saņemti: ") + QString::fromUtf8(a.kapec);
        EXPECT_EQ(r.last(), beigas) << a.statuss << '\n' << r.join(u'\n').toStdString();
        EXPECT_EQ(w->StatusBar1->text(), beigas);
        EXPECT_FALSE(r.contains(QStringLiteral("Pasūtījumu saņemti"))) << a.statuss;
        EXPECT_EQ(zime(), teksts(agrak)) << a.statuss;
        EXPECT_EQ(w->edPasutSakumaNr->text(), QStringLiteral("1")) << a.statuss;
        EXPECT_EQ(numuri(), QStringList()) << a.statuss;
    }
    srv.sarakstaStatuss(0);
    srv.sarakstaTeksts({});
    l.press(QStringLiteral("Pasūtījumu datu saņemšana"));
    l.press(QStringLiteral("Pasūtījumu datu saņemšana"));
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Pasūtījumu saņemti"));
    EXPECT_EQ(zime(), teksts(laiks));
    EXPECT_EQ(numuri(), QStringList{QStringLiteral("4")});
}

TEST_F(PrestaShopCels, AnAnswerThatIsNoXmlAmongGoodOnes) {
    srv.klients(7, QStringLiteral("Liepa"), QStringLiteral("Marta"), QStringLiteral("marta@example.lv"));
    srv.klients(8, QStringLiteral("Ozola"), QStringLiteral("Ieva"), QStringLiteral("ieva@example.lv"));
    const QList<testlib::PrestaShopRinda> r{
        {QStringLiteral("PS-1"), QStringLiteral("Galds"), QStringLiteral("100.5"), QStringLiteral("2")}};
    for (int id : {1, 2, 3})
        srv.pasutijums(id, QStringLiteral("5"), id == 3 ? 8 : 7,
                       QStringLiteral("2024-06-0%1 00:00:00").arg(id), r);
    // order 2 answers a cut page, the customer of order 3 a proxy's page
    srv.pasutijumaTeksts(2, QStringLiteral("<?xml version=\"1.0\"?><prestashop><order><id>2</id>"));
    srv.klientaTeksts(8, QStringLiteral("<html><body>Bad gateway</body>"));
    TWWWPrestaShop* w = Gatavs();
    ASSERT_NE(w, nullptr);
    testlib::Window l = klerks.on(w);
    const int klienti = skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT"));
    l.press(QStringLiteral("Pasūtījumu datu saņemšana"));
    EXPECT_EQ(numuri(), QStringList{QStringLiteral("1")});
    // the two it could not read are counted in the closing line
    EXPECT_EQ(ProcesaRindas(w).last(), QStringLiteral("Pasūtījumi saņemti, netika ierakstīti 2 no 3"));
    EXPECT_TRUE(ProcesaRindas(w).contains(QStringLiteral("Pasūtījuma 2 atbilde nav XML - netika ielasīts")));
    EXPECT_TRUE(
        ProcesaRindas(w).contains(QStringLiteral("Pasūtījuma 3 klienta atbilde nav XML - netika ielasīts")));
    // no buyer made of the broken answer
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")), klienti + 1);
    EXPECT_EQ(w->edPasutSakumaNr->text(), QStringLiteral("2"));
    // a list that is no XML leaves the start number where it was
    srv.sarakstaTeksts(QStringLiteral("<html>Service unavailable"));
    l.press(QStringLiteral("Pasūtījumu datu saņemšana"));
    EXPECT_EQ(ProcesaRindas(w).last(),
              QStringLiteral("Pasūtījumi netika saņemti: veikala atbilde nav pasūtījumu saraksts"));
    EXPECT_TRUE(ProcesaRindas(w).contains(
        QStringLiteral("Pasūtījumu saraksta atbilde nav XML - pasūtījumi netika saņemti")));
    EXPECT_EQ(w->edPasutSakumaNr->text(), QStringLiteral("2"));
    // good answers again: both missed orders come in, order 1 stays single
    srv.sarakstaTeksts({});
    srv.pasutijumaTeksts(2, {});
    srv.klientaTeksts(8, {});
    l.press(QStringLiteral("Pasūtījumu datu saņemšana"));
    EXPECT_EQ(numuri(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE SUBSCRIBE_MAIL = 'ieva@example.lv'")), 1);
    EXPECT_EQ(w->edPasutSakumaNr->text(), QStringLiteral("3"));
}

} // namespace
