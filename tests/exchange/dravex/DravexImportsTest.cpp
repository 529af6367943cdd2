// The list request of the exchange service's documents and the list row that carries a document's id.
#include "exchange/dravex/DravexImports.h"
#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(DravexImports, ListRequestAsksForTheChosenDocuments) {
    struct Gadijums {
        DravexAtlase a;
        const char* cels;
    };
    const QDate no(2024, 2, 16), lidz(2024, 3, 15);
    const Gadijums gadijumi[] = {
        {{1, 1, no, lidz, {}}, "/dravex/getdataheaders?DocType=1&SendFlag=1&DateFrom=2024-02-16&DateTill=2024-03-15"},
        {{2, 0, no, lidz, QStringLiteral("N-7")},
         "/dravex/getdataheaders?DocType=2&SendFlag=0&DateFrom=2024-02-16&DateTill=2024-03-15&DepartmentCode=N-7"},
        // a code of the firm's card that would start another parameter stays one value
        {{1, 2, no, no, QStringLiteral("A&B=1")},
         "/dravex/getdataheaders?DocType=1&SendFlag=2&DateFrom=2024-02-16&DateTill=2024-02-16&DepartmentCode=A%26B%3D1"},
    };
    for (const Gadijums& g : gadijumi)
        EXPECT_EQ(DravexSarakstaCels(g.a), QString::fromLatin1(g.cels));
}

TEST(DravexImports, ListRowKeepsTheIdOutOfSight) {
    const DravexGalva g{4711, QStringLiteral("N|1"), QStringLiteral("AB"), QStringLiteral("SIA Ābele"),
                        QDate(2024, 3, 5)};
    const QString t = DravexRindasTeksts(g);
    EXPECT_TRUE(t.startsWith(QStringLiteral("N|1        AB    05.03.2024 SIA Ābele")));
    EXPECT_GT(t.indexOf(QStringLiteral("|4711")), 170);
    // a number holding "|" would shift the id: the last "|" is the one the row appended
    EXPECT_EQ(DravexRindasId(t), 4711);
}

// A document's answer is read whole before anything is written: a line's number that is no number, an
// absurd one, a missing member or a day that does not exist is refused with the line and the field.
TEST(DravexImports, AnAnswersAbsurdNumberIsRefusedWithItsLine) {
    const auto atbilde = [](const QJsonValue& daudzums) {
        QJsonObject rinda{{"Article", "A-1"}, {"Name", "Sula"}, {"Measure", "gab"},
                          {"Discount", 0},    {"VAT", 21},      {"Price", "1.5"}};
        if (!daudzums.isUndefined()) rinda.insert(QStringLiteral("Quantity"), daudzums);
        return QJsonObject{{"DocNo", "7"},
                           {"DocSerija", "AB"},
                           {"DocDate", "2024-03-05T00:00:00"},
                           {"ClientCode", "K-1"},
                           {"Details", QJsonArray{QJsonObject{{"Article", "B-2"},
                                                              {"Name", "Maize"},
                                                              {"Measure", "gab"},
                                                              {"Quantity", 2},
                                                              {"Discount", 0},
                                                              {"VAT", 12},
                                                              {"Price", 1}},
                                                  rinda}}};
    };
    const DravexPasutijums d = DravexLasitDokumentu(atbilde(QStringLiteral("2.5")));
    ASSERT_EQ(d.rindas.size(), 2u);
    EXPECT_EQ(d.rindas[1].daudzums, 2.5);
    EXPECT_EQ(d.rindas[1].cena, 1.5);
    EXPECT_EQ(d.datums, QDate(2024, 3, 5));
    const struct {
        QJsonValue daudzums;
        const char* zina;
    } gadijumi[] = {
        {1e308, "Paziņojums : 2. rindas lauka Quantity vērtība 1e+308 ir ārpus pieļaujamā"},
        {QStringLiteral("1e308"), "Paziņojums : 2. rindas lauka Quantity vērtība 1e+308 ir ārpus pieļaujamā"},
        {QStringLiteral("NaN"), "Paziņojums : 2. rindas lauks Quantity nav skaitlis"},
        {QStringLiteral("12,5"), "Paziņojums : 2. rindas lauks Quantity nav skaitlis"},
        {QStringLiteral("inf"), "Paziņojums : 2. rindas lauks Quantity nav skaitlis"},
        {QJsonValue(QJsonValue::Undefined), "Paziņojums : nav lauka Quantity"},
    };
    for (const auto& g : gadijumi) {
        try {
            DravexLasitDokumentu(atbilde(g.daudzums));
            ADD_FAILURE() << g.zina << ": read";
        } catch (const DravexAtbildesKluda& k) {
            EXPECT_EQ(k.stavoklis.teksts, QStringLiteral("Kļūda pie dravex/getdatadetails."));
            EXPECT_TRUE(k.stavoklis.pazinojums.startsWith(QString::fromUtf8(g.zina)))
                << k.stavoklis.pazinojums.toStdString();
        }
    }
    QJsonObject diena = atbilde(1);
    diena.insert(QStringLiteral("DocDate"), QStringLiteral("2026-02-31"));
    EXPECT_THROW(DravexLasitDokumentu(diena), DravexAtbildesKluda);
    EXPECT_EQ(DravexLasitDokumentu(atbilde(-0.0)).rindas[1].daudzums, 0.0);
    EXPECT_FALSE(std::signbit(DravexLasitDokumentu(atbilde(-0.0)).rindas[1].daudzums));
}

} // namespace
