#pragma once
#include "common/data/Lietotajs.h"
#include "common/output/DrukasForma.h"
#include "platform/db/Value.h"
#include "platform/report/Columns.h"

#include <QDate>
#include <QStringList>

// The standard transfer waybill "PĀRVIETOŠANAS PAVADZĪME": head blocks by the waybill's choice of
// details, up to 25 line columns switched and placed at every run from the settings, stored totals,
// amounts in words, excise and postings. The caller sets the waybill and its options (as members or,
// when it makes the form by name, as run values of the same names) and hands the user and firm
// settings (UzstaditSesiju). A run to a printer locks the waybill unless the user is exempt.
class TPrParvietPZ : public TDrukasForma {
public:
    explicit TPrParvietPZ(db::Connection& db);

    int PavadzISN = 0;
    QString RindasKartiba; // the register's line sort, "<column> ASCENDING|DESCENDING"
    bool VeidotXLS = false;
    bool KartotPecGrupas = false;     // by cash-register group code and name
    bool KartotPecGrupas2Nos = false; // by the group's second name and the goods name

    // Run values.
    bool KomentarsRadits = false, LicenceRadita = false;
    rep::Table Tabula;
    db::DataSet PZ; // the waybill with both departments

    void QuickRep1BeforePrint() override;
    void ReportSQLCalcFields(db::DataSet& ds);
    // The lines query without an order clause.
    QString RinduSql() const;
    // The order clause by the options; empty for entry order.
    QString Kartiba() const;

private:
    void veidotJoslas();
    void galva();
    void kolonnas();
    void beigas();
    db::Value isi(const QString& kolonna) const;
    db::Value pz(const char* kolonna) const;
    rep::Element* el(const char* nosaukums) const;
    db::DataSet m_isi, m_isi2;
    QStringList m_iestatijumi;
    QString m_soferis, m_sanemtas;
    bool m_sanNr = false, m_sertif = false;
    double m_sanY = 0, m_uzY = 0, m_galvaPilna = 0; // head rows (mm) of the full and the short head
    double m_summasAugsa = 0; // where the totals stand in their band (mm), under the first row of columns
};

// A transfer's reference to the receiving waybill the sending department got the goods with:
// " Pz.#<series>-<number>-<date>-<department> ", empty when there is none.
QString SanemtasPZTeksts(db::Connection& c, int prece, int nodala, const QDate& datums);
// The vehicle of a transfer as "<name> Reģ.Nr.<reg> Auto <plate> <driver>"; empty without name and plate.
QString ParvMasinasTeksts(db::Connection& c, int masina);
// The second and third postings lines ("Bez PVN D-… K-…", "PVN D-… K-…"): the waybill's own accounts
// when its debit and credit are both filled, else the default row of the transfer accounts — the
// sending department's own row before the all-departments row, lowest key first.
QStringList ParvKontejumi(db::Connection& c, int pavadzime);
// Locks a printed transfer in a transaction of its own on the connection, unless the user is exempt
// from it; a user without the right to change transfers never locks one.
void ParvBloketPecDrukas(db::Connection& c, const Lietotajs& lietotajs, int pavadzime);
// The spreadsheet copy's command (registry value "XLSKomanda" of the register's key): run with the
// file's full path as its only argument and waited for; empty: none.
QString ParvXLSKomanda();
