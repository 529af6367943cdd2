#pragma once
#include "exchange/gramatvediba/ExpQuivoDati.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class TExcelExport;
namespace db {
class Connection;
class Query;
} // namespace db
namespace ui {
struct IProgress;
}

// The rows of the Sorvelt workbook as the steps build them: a value per column by name, then the row
// appended. A row the workbook refuses ends the run (core::Error), so no document is marked that the
// file does not hold.
class SorveltLapa {
public:
    explicit SorveltLapa(TExcelExport& x) : m_x(x) {}
    virtual ~SorveltLapa() = default;
    SorveltLapa(const SorveltLapa&) = delete;
    SorveltLapa& operator=(const SorveltLapa&) = delete;

    void Teksts(const char* kolonna, const QString& vertiba);
    void Skaitlis(const char* kolonna, double vertiba);
    virtual void Ievietot();
    int Rindas() const { return m_rindas; }

protected:
    int Kolonna(const char* kolonna);
    TExcelExport& m_x;
    int m_rindas = 0;
    QHash<const char*, int> m_kolonnas;
};

// The workbook's 27 columns in their order (text, whole number, number).
void SorveltKolonnas(TExcelExport& x);

// Row kinds with the texts a row takes where its posting row gives none.
enum class QuivoVeids {
    Sanemsana = 1,
    Apmaksa = 2,
    Izrakstisana = 3,
    Atgriesana = 4,
    Klients = 5,
    Parvietosana = 6,
    IzrPasizmaksa = 7,
    AtgrPasizmaksa = 8
};

// One row of a posting-account table, column name to text; the empty row when none applies.
using KontuRinda = QHash<QString, QString>;

// The rows of one posting-account table (read once per run): for a department its own row before
// the row for all departments, the lowest key first within each.
class KontuTabula {
public:
    KontuTabula(db::Connection& c, const QString& tabula);
    const KontuRinda& Rinda(int nodala) const;

private:
    std::vector<std::pair<int, KontuRinda>> m_savas; // (department, row)
    std::vector<KontuRinda> m_visas;
    KontuRinda m_tuksa;
};

// The common columns of a document's rows, read once from the document query's current row (DATUMS,
// DAT_PAVADZ, APM_LIDZ, NR_PAVADZ, KLIENTS, KONTS, KODS, REGNR, PVNKODS, ADRESE, NODKODS, and
// BANKA/BANKKODS where the query joins the bank); `arSeriju` for the receiving and issued queries,
// whose series the row writer sets.
struct QuivoKopejie {
    QuivoKopejie(const db::Query& dok, bool arSeriju);
    QString datums, apmLidz, dokDatums, numurs, serija;
    bool arSeriju = false;
    QString klients, konts, kods, regNr, pvnKods, adrese, banka, bankKods, nodKods;
};
// Fills the common columns of the row being built; Tips, Pamats and Operac from the posting row, each
// empty one (all without a posting row) from the kind, and "N_KLIENT" for client rows.
void QuivoRinda(SorveltLapa& l, const QuivoKopejie& dok, const KontuRinda* konti, QuivoVeids veids);

// What every step reads: the period, the selection, the settings and the workbook.
struct SorveltKonteksts {
    db::Connection& c;
    QDate no, lidz;
    const QuivoAtlase& atlase;
    double defPvn = 0;
    QString isiRegNr;         // the firm's own registration number
    QString apmaksasPvnRegNr; // the firm whose buyers' payments post their VAT too
    SorveltLapa& lapa;
    ui::IProgress& p;
    // The reverse-VAT waybills that gave no row: left unmarked, named to the user.
    QStringList bezRindam;
};

// The steps. Each writes its documents' rows and marks each document in the caller's transaction
// (the run commits); it returns the number of documents written.
int QuivoSanemsana(SorveltKonteksts& k);
int QuivoApmaksa(SorveltKonteksts& k);
int QuivoIzrakstisana(SorveltKonteksts& k);
int QuivoAtgriesana(SorveltKonteksts& k);
int QuivoParvietosana(SorveltKonteksts& k);
int QuivoKlienti(SorveltKonteksts& k);
// The steps split by goods accounts: a waybill's rows per group of its lines that share the accounts
// of the line, of the goods or of their group (receiving, transfers, issued, returned).
int QuivoSanemsanaDal(SorveltKonteksts& k);
int QuivoParvietosanaDal(SorveltKonteksts& k);
int QuivoIzrakstisanaDal(SorveltKonteksts& k);
int QuivoAtgriesanaDal(SorveltKonteksts& k);
// The reverse-VAT waybills of a kind (1 receiving, 3 issued, 4 returned) posted through the posting
// kinds; a waybill that gives no row stays unmarked and is named in `k.bezRindam`.
int QuivoRevEksports(SorveltKonteksts& k, int veids);

// The currency of a returned waybill, from its first line: the rate (0 without lines) and the code.
double AtgriesanasValutasKurss(db::Connection& c, int atgriesana, QString& valuta);
