#include "documents/pasutijumi/PasutijumuImportsFimkor.h"
#include "platform/office/XlsxWriter.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"

namespace {

class PasutijumuImportsFimkor : public PasutijumuVide {
protected:
    void SetUp() override {
        PasutijumuVide::SetUp();
        izpildit("UPDATE N_DEPART SET KODS = 'NB' WHERE ISN = :N", {{"N", nodB}});
        izpildit("UPDATE N_KLIENT SET PIRCEJS = 'T'");
        ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, KODS, CAV_NR) VALUES (:K, 'Mežs', 'M1', 'CAV-1')",
                 {{"K", k3}});
        prece("TRK");
        commit();
    }
    QString fails(const QList<QVector<QVariant>>& rindas) {
        const QString f = mape.filePath("fimkor.xlsx");
        office::XlsxWriter x(f);
        EXPECT_TRUE(x.addSheet("Lapa1"));
        x.writeRow({"CAV #", "PZ numurs", "DATUMS", "Nodaļa", "Pircēja kods", "Aģents", "Kontraktors",
                    "Transporta aprēķina veids", "TRPAK Klientam", "Cena bez PVN klientam", "TRPAK mežam",
                    "Cena bez PVN mežam", "Daudzums"});
        for (const QVector<QVariant>& r : rindas)
            x.writeRow(r);
        EXPECT_TRUE(x.close());
        return f;
    }
    static QVector<QVariant> rinda(const QString& cav, const QString& nr, const QString& pircejs = "A1",
                                   const QString& veids = "PPR", const QVariant& daudz = 12.5) {
        return {cav,   nr,  QDate(2026, 12, 10), "NB", pircejs, "Jauns aģents", "Kokvedējs", veids,
                "TRK", 3.2, "TRM-JAUNS",         1.1,  daudz};
    }
    // "number|client|second|department|kind|CAV|transport|agent|vehicle: article×quantity@price …"
    QStringList pasutijumi() {
        QStringList r;
        db::Query h(c(),
                    "SELECT H.ISN, H.NR_PAVADZ, H.ISKLIENT, H.ISKLIENT_OTRS, H.ISNODALA, H.PIEGADPIRCEJS, "
                    "H.CAV_NR, H.TRANSP_VEIDS, A.GNOS, M.GNOS, H.DATUMS FROM O_PASPAV H JOIN N_AGENTS A ON "
                    "A.ISN = H.ISAGENTS JOIN N_MASINA M ON M.ISN = H.ISMASINA ORDER BY H.ISN");
        for (h.open(); !h.eof(); h.next()) {
            QString t = QStringList{h.field(1).asString(),
                                    QString::number(h.field(2).asInt() == k1),
                                    QString::number(h.field(3).asInt() == k3),
                                    QString::number(h.field(4).asInt() == nodB),
                                    h.field(5).asString(),
                                    h.field(6).asString(),
                                    h.field(7).asString(),
                                    h.field(8).asString(),
                                    h.field(9).asString(),
                                    h.field(10).asDate().toString("dd.MM.yyyy")}
                            .join('|') +
                        ":";
            r << t + importetasRindas(h.field(0).asInt());
        }
        return r;
    }
    FimkorImportaIznakums importet(const QString& f) {
        return ImportsNoFimkor(c(), f, [this](const QString& z) { zinas << z; });
    }
    QStringList zinas;
    testlib::PrecuAizstajejs precuAvots;
};

// Each row one transport order with the customer's and the forest's service lines; unregistered numbers
// (a leading blank too) and rows without a customer code are named and left out; a transport kind
// other than exactly "PPR" is 0; new agents, vehicles and service goods are added; rows after the first
// empty "CAV #" are not read.
TEST_F(PasutijumuImportsFimkor, RowsBecomeTransportOrders) {
    const FimkorImportaIznakums r =
        importet(fails({rinda("CAV-1", "T-1"), rinda(" CAV-1", "T-2"), rinda("CAV-9", "T-3"),
                        rinda("CAV-1", "T-4", "", "PPR"), rinda("CAV-1", "T-5", "A1", "ppr ", "4"),
                        rinda("", "T-6"), rinda("CAV-1", "T-7")}));
    EXPECT_EQ(r.pasutijumi, 2);
    EXPECT_FALSE(r.partraukts);
    EXPECT_EQ(
        pasutijumi(),
        QStringList({"T-1|1|1|1|2|CAV-1|1|Jauns aģents|Kokvedējs|10.12.2026: TRKx12.5@3.2 TRM-JAUNSx12.5@1.1",
                     "T-5|1|1|1|2|CAV-1|0|Jauns aģents|Kokvedējs|10.12.2026: TRKx4@3.2 TRM-JAUNSx4@1.1"}));
    EXPECT_EQ(zinas, QStringList({"CAV  CAV-1 nav reģistrēts !!!", "CAV CAV-9 nav reģistrēts !!!",
                                  "Rindai nav pircēja koda, pasūtījums netika ielasīts: CAV CAV-1",
                                  "Imports pabeigts !!!"}));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_AGENTS WHERE GNOS = 'Jauns aģents'"), 1);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_MASINA WHERE GNOS = 'Kokvedējs'"), 1);
}

// A quantity that is no number stops the import at its row: the order before stays, that one leaves
// nothing; an empty first row writes nothing and still ends normally.
TEST_F(PasutijumuImportsFimkor, BadCellStopsAndEmptyFirstRow) {
    FimkorImportaIznakums r =
        importet(fails({rinda("CAV-1", "T-1"), rinda("CAV-1", "T-2", "A1", "PPR", "daudz")}));
    EXPECT_TRUE(r.partraukts);
    EXPECT_EQ(r.pasutijumi, 1);
    EXPECT_EQ(pasutijumi().size(), 1);
    EXPECT_EQ(zinas.value(0),
              "Kļūda importējot datus !!!\n3. rindas kolonnā \"Daudzums\" nav skaitlis: daudz");
    zinas.clear();
    r = importet(fails({rinda("", "T-9"), rinda("CAV-1", "T-10")}));
    EXPECT_EQ(r.pasutijumi, 0);
    EXPECT_EQ(zinas, QStringList{"Imports pabeigts !!!"});
}

} // namespace
