// The list request of the exchange service's documents and the list row that carries a document's id.
#include "exchange/dravex/DravexImports.h"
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

} // namespace
