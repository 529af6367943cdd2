// The small reference lists as the shop reads them, from a real database: the vehicle's root line with
// its blank, escaped names (an underscore becomes a blank, an ampersand &amp;), a top group of the
// first extra grouping with id_paren='0', and an agent's empty phone.
#include "exchange/eshop/EShopSaraksti.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "tests/testlib/TestDatabase.h"
#include <gtest/gtest.h>

namespace {

QStringList mezgls(const QStringList& rindas, const QString& id) {
    qsizetype no = -1;
    for (qsizetype k = 0; k < rindas.size(); ++k)
        if (rindas[k].startsWith(QStringLiteral("\t<node id='") + id + QLatin1Char('\''))) no = k;
    if (no < 0) return {};
    QStringList r;
    for (qsizetype k = no; k < rindas.size(); ++k) {
        r << rindas[k];
        if (rindas[k] == QStringLiteral("\t</node>")) break;
    }
    return r;
}

TEST(EShopSaraksti, VehiclesGroupsAndAgentsAsTheShopReadsThem) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    {
        db::SaveScope s(c);
        for (const char* sql :
             {"UPDATE OR INSERT INTO N_MASINA (ISN, GNOS, VALSTS_NR, VADITAJS) VALUES (9001, 'Auto_1 & Co', 'AB-123', "
              "'Jānis') MATCHING (ISN)",
              "UPDATE OR INSERT INTO N_PAPILDGRUP1 (ISN, ISPARENT, GNOS) VALUES (9002, NULL, 'Augšā') MATCHING (ISN)",
              "UPDATE OR INSERT INTO N_AGENTS (ISN, GNOS, KODS, MAIL, VARDS_UZV) VALUES (9003, 'Aģents <1>', 'A1', "
              "'a@b.lv', 'Anna Bērziņa') MATCHING (ISN)"})
            db::Query(c, QString::fromUtf8(sql), &c.shared()).exec();
        s.commit();
    }
    const QDateTime t(QDate(2024, 12, 16), QTime(10, 5, 33));
    std::vector<SarakstaFails> faili;
    QStringList statuss;
    MazieSaraksti(
        c, false, [&] { return t; }, [&](const QString& s) { statuss << s; },
        [&](SarakstaFails& f) { faili.push_back(f); });
    ASSERT_EQ(faili.size(), 5u);
    QStringList vardi;
    for (const SarakstaFails& f : faili)
        vardi << f.vards;
    EXPECT_EQ(vardi, (QStringList{"WWW_Masina.XML", "WWW_Papildgrup1.XML", "WWW_Papildgrup2.XML", "WWW_Papildgrup3.XML",
                                  "WWW_Agents.XML"}));
    EXPECT_EQ(faili[0].rindas[0], QStringLiteral("<?xml version='1.0' encoding='Windows-1257'?>"));
    EXPECT_EQ(faili[0].rindas[1], QStringLiteral("<cars date='16.12.2024 10:05:33' >"));
    EXPECT_EQ(faili[1].rindas[1], QStringLiteral("<papildgrup_1 date='16.12.2024 10:05:33'>"));
    EXPECT_EQ(faili[4].rindas.last(), QStringLiteral("</agents>"));
    EXPECT_EQ(mezgls(faili[0].rindas, "9001"),
              (QStringList{"\t<node id='9001'>", "\t\t<language>", "\t\t\t<lat>Auto 1 &amp; Co</lat>", "\t\t\t<est></est>",
                           "\t\t\t<lit></lit>", "\t\t</language>", "\t\t<parameters>", "\t\t\t<valsts_nr>AB-123</valsts_nr>",
                           "\t\t\t<piekabes_nr></piekabes_nr>", "\t\t\t<vaditajs>Jānis</vaditajs>", "\t\t\t<regno></regno>",
                           "\t\t</parameters>", "\t</node>"}));
    EXPECT_EQ(mezgls(faili[1].rindas, "9002").value(0), QStringLiteral("\t<node id='9002' id_paren='0'>"));
    EXPECT_EQ(mezgls(faili[4].rindas, "9003"),
              (QStringList{"\t<node id='9003'>", "\t<code>A1</code>", "\t<e_mail>a b.lv</e_mail>", "\t<phone></phone>",
                           "\t<blocked></blocked>", "\t<name>Anna Bērziņa</name>", "\t\t<language>",
                           "\t\t\t<lat>Aģents &lt;1&gt;</lat>", "\t\t\t<est></est>", "\t\t\t<lit></lit>", "\t\t</language>",
                           "\t</node>"}));
    const QStringList masinas = statuss.filter(QStringLiteral("Mašīnas "));
    ASSERT_FALSE(masinas.isEmpty());
    EXPECT_EQ(masinas.last(), QStringLiteral("Mašīnas %1/%1").arg(masinas.size()));
}

} // namespace
