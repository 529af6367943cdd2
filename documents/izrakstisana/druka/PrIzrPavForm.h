#pragma once
#include "common/output/Faili.h"
#include "documents/izrakstisana/druka/IzrDrukasForma.h"
#include "platform/report/Columns.h"

#include <QStringList>

// The standard sales waybill: header blocks by the firm's (or the client's own) layout settings,
// up to 39 line columns placed at every run, totals with VAT by rate, the amount in words and the
// closing texts. Printing it locks the waybill (unless the user is exempt) and hands it over to the
// client's exchange.
class TPrIzrPav : public TIzrDrukasForma {
public:
    explicit TPrIzrPav(db::Connection& db);

    bool KartotPecGrupas = false;
    bool KartotPecPazimes = false;
    QString RindasKartiba; // "<column> ASCENDING|DESCENDING" of the register's lines grid
    bool OtraisVirsraksts = false;
    bool VeidotXLS = false; // also write the lines to a spreadsheet named after the waybill number

    // Run values.
    bool KlientaIzskats = false;
    bool SvitrkodsRadits = false;
    bool RaditKomentarus = false;
    double PVN5Summa = 0, PVN12Summa = 0, DepozitaSumma = 0, RinduSumma = 0, SummaVardiem = 0;
    QString IzrKomentGnos, IzrDerTermDienas;
    int RindasAugstums = 0;

    rep::Table Tabula;

    void QuickRep1BeforePrint() override;
    void ReportSQLCalcFields(db::DataSet& ds);
    // The lines query of a run (the waybill as parameter :ISN): the rate-divided select, then the order.
    QString RinduSql(const QString& kartiba) const;

private:
    void veidotJoslas();
    void izvietotKolonnas();
    void galvasBloki();
    void beiguTeksti();
    QString iestatijums(const QString& name) const; // "T" switches, by the client's layout when it has one
    double reversaSumma(db::Connection& c, db::Transaction* tr, bool reverss) const;
    rep::Sum* m_sumBez = nullptr;
    rep::Sum* m_sumAratl = nullptr;
    rep::Sum* m_sumPvn = nullptr;
    QString m_summasMaska = QStringLiteral("#0.000");
    int m_summasZimes = 0;     // decimals of sums chosen in the settings, 0 when none
    double m_pvn5 = 0;         // VAT of the lines at 5 %, unrounded and in EUR, read with the 12 % part
    QStringList m_iestatijumi; // the setting of each table column (empty: always shown)
};

// The rate-divided lines of a sales waybill (parameter :ISN) with their goods, department and client
// columns, without an order clause.
QString IzrRinduSql(double kurss);
