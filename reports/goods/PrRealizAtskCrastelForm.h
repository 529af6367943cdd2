#pragma once
#include "reports/goods/RealizIzkartojums.h"
#include "reports/ramis/PrAtskaite.h"

// Every sales waybill line of the period with its client group, goods, amounts, gross profit,
// department and comment, by date, client group and client code; "RealizZovadeArKlientiem.XLSX" adds
// the client code, the line's certificate and the goods item received under a certificate of that name.
class TPrRealizAtskCrastel : public TPrAtskaite {
public:
    explicit TPrRealizAtskCrastel(db::Connection& db);

protected:
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    QString OrderBy(int) const override;
    QString EksportaFails() const override { return QStringLiteral("RealizZovadeArKlientiem.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }
    void PirmsVaicajuma() override;

private:
    // A line's certificate: its name and the goods item received under a certificate of that name.
    struct Sertifikats {
        QString nosaukums, artikuls, prece;
        bool arPreci = false;
    };
    const Sertifikats& SertifikatsRindai(int atslega);
    QHash<int, Sertifikats> m_sertifikati; // of this run
    // the result columns the rows read, in this order (the first eight the workbook's text columns)
    enum {
        KolKlGrupa,
        KolDatums = 8,
        KolDaudzums,
        KolRealizSum,
        KolIepSumma,
        KolPiecenojums,
        KolIsSertif,
        KolNeriepcenuuser
    };
    RezultataKolonnas m_kolonnas{
        {QStringLiteral("KL_GRUPA"), QStringLiteral("IDKODS"), QStringLiteral("PR_GRUPA"),
         QStringLiteral("ARTIKULS"), QStringLiteral("PRECE"), QStringLiteral("MERVIENIBA"),
         QStringLiteral("NODALA"), QStringLiteral("PRECKOMENT"), QStringLiteral("DATUMS"),
         QStringLiteral("DAUDZUMS"), QStringLiteral("REALIZ_SUM"), QStringLiteral("IEP_SUMMA"),
         QStringLiteral("Piecenojums"), QStringLiteral("ISSERTIF"), QStringLiteral("NERIEPCENUUSER")}};
    bool RindaSlepta();
    rep::Sum* m_marketas = nullptr; // lines of goods marked NERIEPCENUUSER
};
