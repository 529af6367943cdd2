#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/db/Condition.h"
#include "platform/report/Report.h"
#include "reports/waybills/PrecuNorekins.h"

#include <QDate>
#include <QString>
#include <memory>

namespace db {
class Connection;
}
namespace ui {
struct IMessages;
}
class TPrPavPrNorSanemts;
class TPrPavPrNorParvietots;
class TPrPavPrNorAtgriezsana;
class TPrPavPrNorParcenosana;
class TPrPavPrNorIzrakstisana;
class TPrPavPrNorAtlikumi;

// What the settlement page chose: the kinds of documents, the approval, the options, the period and
// the selection.
struct PavPrNorIzvele {
    bool Sanemsana = true, Parvietosana = true, AtgrPiegad = true, AtgrNoPirc = true, Parcenosana = true,
         Izrakstisana = true, Atlikumi = true;
    int Apstiprinasana = 0;
    int Kartosana = 0;
    bool SumVienadusPircejus = false, KartotPecNodalas = false, PVNNoKartinas = false;
    QDate No, Lidz;
    db::Condition Nodalas, NodalasNo, NodalasUz, Klienti, KlGrupas, Agenti;
    QString NodaluTeksts, KlientuTeksts, KlGrupuTeksts, AgentuTeksts;
};

// The settlement of goods "PAVADZĪMJU PREČU NORĒĶINS": one document of a report per chosen kind, in a
// fixed order, and the closing summary last. Each generation (the preview and every print or export
// from it) rebuilds the list from the choice, starts from a cleared settlement, which the reports fill
// as they run, and hands each report's printed totals to it after that report, so the summary prints
// the figures of that generation. The report forms are made on first use and kept.
class TPavPrNorekins {
public:
    explicit TPavPrNorekins(db::Connection& db);
    ~TPavPrNorekins();
    TPavPrNorekins(const TPavPrNorekins&) = delete;
    TPavPrNorekins& operator=(const TPavPrNorekins&) = delete;

    PavPrNorIzvele Izvele;
    // Told and asked through these by the reports (none: nothing is told).
    ui::IMessages* Zinas = nullptr;
    // The user and the firm the reports print for, handed to each report as it is asked for.
    Lietotajs Lietotajs_;
    FirmasIestatijumi Firma;
    rep::Composite PavPrNorekins;
    const TPrecuNorekins& Norekins() const { return m_norekins; }

    // The reports, made on first use.
    TPrPavPrNorSanemts& Sanemts();
    TPrPavPrNorParvietots& Parvietots();
    TPrPavPrNorAtgriezsana& Atgriezsana();
    TPrPavPrNorParcenosana& Parcenosana();
    TPrPavPrNorIzrakstisana& Izrakstisana();
    TPrPavPrNorAtlikumi& Atlikumi();

private:
    void AddReports();
    void PecAtskaites(rep::Report& r);
    QString Virsraksts(const char* atslega, const char* teksts) const;

    db::Connection* m_db;
    TPrecuNorekins m_norekins;
    std::unique_ptr<TPrPavPrNorSanemts> m_sanemts;
    std::unique_ptr<TPrPavPrNorParvietots> m_parvietots;
    std::unique_ptr<TPrPavPrNorAtgriezsana> m_atgriezsana;
    std::unique_ptr<TPrPavPrNorParcenosana> m_parcenosana;
    std::unique_ptr<TPrPavPrNorIzrakstisana> m_izrakstisana;
    std::unique_ptr<TPrPavPrNorAtlikumi> m_atlikumi;
};
