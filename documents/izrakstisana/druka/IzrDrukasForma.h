#pragma once
#include "common/output/DrukasForma.h"
#include "common/output/Kontejumi.h"
#include "platform/db/Value.h"

#include <QByteArray>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

class TIzrakstisanaDati;

// The frame of the sales waybill print forms, made on the connection they read on: the caller sets
// PavadzISN (and IzrDati, IzsniedzejaVards and the user's names), or hands them as run values of the
// same names, then previews, prints or exports QuickRep1. Every run takes the run values first, reads
// the settings rows anew and takes the waybill's rate. A form that locks (Bloket) locks after a run to a
// printer only, in a short transaction of its own; a form that hands over (NodotApmainai) hands the waybill
// to the client's exchange after that print, or when a preview that printed nothing closes.
class TIzrDrukasForma : public TDrukasForma {
public:
    enum class Bloksana { Nav, ArIznemumu, Vienmer };

    TIzrDrukasForma(db::Connection& db, const QString& name, const QString& caption);

    int PavadzISN = 0;
    TIzrakstisanaDati* IzrDati = nullptr; // unset: the form reads the settings row itself
    QString IzsniedzejaVards;
    // The signed-in user: the code (its full name is looked up where a form prints it) and the
    // session's full name.
    QString LietotajaVards, LietotajaPilnaisVards, LietotajaTiesibas;

    // Run values.
    QString PavadzValuta;
    double Kurss = 1;
    bool NosutitsApmainai = false;

    // Hand-over to the client's exchange: after a print, or when a preview that printed nothing
    // closes; or (Aizverot) at every close of a preview and never after a print.
    enum class Apmaina { Nav, PecDrukas, Aizverot };

    Bloksana Bloket = Bloksana::Nav;
    Apmaina NodotApmainai = Apmaina::Nav;
    bool KurssNoTabulas = false; // the rate only from the currency table, never the waybill's own

    // The waybill row with its client's columns: the header also prints without lines.
    db::DataSet PZ;

    // A column of the settings row N_ISI or, without one there, of N_ISI2; NULL when neither has it.
    db::Value Isi(const QString& column) const;
    db::Value Isi2(const QString& column) const;
    // The firm's default VAT rate of the settings row.
    double DefPvn() const { return Isi(QStringLiteral("DEF_PVN")).toDouble(); }

protected:
    // Binds a member to the run value of the same name: the register makes the forms by name and
    // hands its values over so. A given value is taken at the start of every run (PienemtParametrus).
    void Sasaistit(const char* nosaukums, bool* m);
    void Sasaistit(const char* nosaukums, int* m);
    void Sasaistit(const char* nosaukums, QString* m);
    void Sasaistit(const char* nosaukums, double* m);
    void Sasaistit(const char* nosaukums, std::function<void(const QVariant&)> pienemt);
    // Copies every given run value into its bound member; SaktIzdruku does it first, and a form that
    // reads a member before that calls it itself.
    void PienemtParametrus();

    // A column of the current line; NULL without lines.
    db::Value rinda(const char* field) const;
    // A column of the waybill row; NULL without one.
    db::Value pz(const char* field) const;
    // Opens PZ for the run's waybill.
    void AtvertPavadzimi();
    // Opens the lines with the order clause, the waybill as parameter :ISN: the statement's text stays
    // the same from waybill to waybill, so a run over many waybills prepares it once. When that fails
    // (a sort column this query lacks), in entry order. Fetches every row.
    void AtvertRinduSql(const QString& sql, const QString& kartiba);
    // An element of the report; core::Error when the layout lacks it.
    rep::Element* el(const char* name) const;
    // The frame's part of a run: settings rows, rate, flags. Forms call it first.
    void SaktIzdruku();

private:
    db::DataSet N_ISI, N_ISI2;
    std::map<QString, std::function<void(const QVariant&)>> m_saites;
};

// A caption and, 1 mm right of it, its value: a data field of the lines when `lauks` is given, else a
// label the run fills. Returns the value.
rep::Element* ParakstsUnLauks(rep::Band* b, const char* parakstaNos, const QString& paraksts, const char* nos,
                              double x, double y, double parakstaPlatums, double platums,
                              const char* lauks = nullptr);

// The rate of a waybill: its own when above 0, else the currency table's at its date, else 1.
double PavadzimesKurss(db::Connection& c, int pavadzime, QString* valuta = nullptr, bool tikaiTabula = false);
// A rate as the lines queries write it: shortest form, a point for the decimals.
QString KurssSql(double kurss);
// The divisor for queries that take the rate from the waybill row itself.
inline constexpr const char* KursaDalitajs = "COALESCE(NULLIF(O_PAVOUT.VAL_KURSS,0),1)";
// Hands the waybill to its client's exchange when the client's exchange kind is 1 or 3.
void SutitKlientaApmainai(db::Connection& c, int pavadzime);
// The order clause of a waybill's lines: by the goods' print mark, by group, else the register's
// checked grid order, else entry order.
QString IzrRinduKartiba(bool pecPazimes, bool pecGrupas, const QString& rindasKartiba);
// The carrier of a waybill: its vehicle as "<name> Reģ.Nr.<reg> Auto <plate> <driver>", or the
// waybill's own driver text when the key is 0 or 1 or the vehicle has neither name nor plate.
QString MasinasTeksts(db::Connection& c, int masina, const QString& soferis);
// The two postings lines "D-<debit> K-<credit>" of goods and VAT: the waybill's accounts when all four
// are filled, else the department's row of the sales accounts before the all-departments row (for a
// currency waybill its currency accounts).
QStringList PavadzimesKontejumuRindas(db::Connection& c, int pavadzime, bool valuta);
// The VAT caption of a waybill by its reduced-rate parts: the last line's rate when there is no VAT,
// "PVN 12 % Kopā" when all is at 12 %, the rate alone without reduced parts, " Kopā PVN" when the
// reduced parts are all, else the default rate (defPvn) with its own part.
QString PvnLikmjuParaksts(double pvnKopa, double pvn5, double pvn12, double likme,
                          const db::Value& pedejaLikme, double defPvn);
