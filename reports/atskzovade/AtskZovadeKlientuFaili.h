#pragma once
#include "common/data/SesijasVide.h"
#include "common/output/Csvexport.h"
#include "platform/db/Condition.h"
#include "platform/office/CsvWriter.h"
#include "platform/ui/Busy.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace db {
class Connection;
}
class TAtlasesRezultati;

// What the hub hands its sales and gross-profit files: the period, the tab's options and the selection
// dialog's conditions on bare columns (ISNODALA, ISPRGRUPA, ISPRECE, ISKLIENT, ISKLGRUPA, ISAGENTS and
// N_KLPREC.ISPAPILDGRUP1..3), which each query places on its own tables.
struct KlientuFailuPieprasijums {
    QDate no, lidz;
    int apstiprinasana = 0;  // 0 all, 1 approved, 2 not approved documents
    bool atgriesana = false; // returns from buyers reduce the sales
    int izmaksuPamats = -1;  // cost: -1 or 0 the line's purchase price, 1..16 that sale price, 17 net price
    bool neraditIepCenu = false; // the user may not see purchase prices
    db::Condition nodalas, grupas, preces, klienti, papild1, papild2, papild3, klGrupas, agenti;
    QString nodaluTeksts, agentuTeksts, klientuTeksts, grupuTeksts, papild1Teksts, papild2Teksts,
        papild3Teksts, precuTeksts;
};

// The selection part of a request from a tab's selection dialog.
void KlientuFailuAtlase(KlientuFailuPieprasijums& p, const TAtlasesRezultati& a);

// The runs tick `gaita` per row they read and name their steps on it; a stop (core::Cancelled), also
// while a file is being written, leaves the files as they were.

// Passes a run's progress on and keeps its last line: the job window closes at the end, and the
// line stays in the window's status bar, the only sign some files give.
class PedejaRinda : public ui::IProgress {
public:
    explicit PedejaRinda(ui::IProgress& p) : m_p(p) {}
    void setRange(int maximum) override { m_p.setRange(maximum); }
    void step(int by = 1) override { m_p.step(by); }
    void line(const QString& text, bool replaceLast = false) override {
        m_p.line(text, replaceLast);
        pedeja = text;
    }
    bool cancelled() const override { return m_p.cancelled(); }
    QString pedeja;

private:
    ui::IProgress& m_p;
};

// A run's outcome: either a refusal (nothing written) or the files written and the message to show.
struct KlientuFailuRezultats {
    QString atteikums;
    QStringList faili; // full paths, in the order written
    QString zinojums;
};

// The files' kinds, for the rights check.
enum class BrutoFails { KlientiMenesi, PrecesGrupas, NodalasAtlikumi };

// The refusal message when the user may not see purchase prices and the file would show them; empty
// when it may run. The client-and-month file always costs at purchase prices; the goods-and-groups
// workbook only with basis 0 or none; the departments workbook always.
QString BrutoTiesibuAtteikums(BrutoFails fails, bool neraditIepCenu, int izmaksuPamats);

// "RealizPreceKlients.CSV" and "RealizPreceKlientsLumbrek.CSV": goods against the clients that bought.
KlientuFailuRezultats RealizParPrecKlientCSV(db::Connection& c, const KlientuFailuPieprasijums& p,
                                             ui::IProgress& gaita = ui::noProgress());
// "RealizPreceKlientsAgents.CSV": one such table per agent of the waybills.
KlientuFailuRezultats RealizParPrecKlientCSV2(db::Connection& c, const KlientuFailuPieprasijums& p,
                                              ui::IProgress& gaita = ui::noProgress());
// "BruttoPelnaKlientiMenesi.CSV": gross profit per buyer and structural unit by calendar month.
KlientuFailuRezultats BrutPelnaKlientiPaMenesiemCSV(db::Connection& c, const KlientuFailuPieprasijums& p,
                                                    ui::IProgress& gaita = ui::noProgress());

// The statements the runs open, for plan checks.
QStringList KlientuFailuVaicajumi(const KlientuFailuPieprasijums& p);

// "BrutoPelnaPreceGrupasPiegadat.XLSX" (sheets "Kopā", "Top", "Piegadataji", "Grupas", "Kategorijas") and
// its "Kopā" sheet as "BrutoPelnaPreceGrupasPiegadat.CSV", with every department.
KlientuFailuRezultats BrutPelnaVirselXLS(db::Connection& c, const KlientuFailuPieprasijums& p,
                                         ui::IProgress& gaita = ui::noProgress());
// "BrutoPelnaNodalasAtlikumi.XLSX": current balances and the period's sales per department.
KlientuFailuRezultats BrutPelnaKestrovaXLSX(db::Connection& c, const KlientuFailuPieprasijums& p,
                                            ui::IProgress& gaita = ui::noProgress());
// Their statements, for plan checks.
QStringList BrutoDarbgramatuVaicajumi(const KlientuFailuPieprasijums& p);

namespace db {
class ColumnList;
class Query;
} // namespace db
// What the files' sources share.
namespace klientufaili {
// " AND " and the condition on those columns, or nothing.
QString UnAtlase(const db::Condition& c, const db::ColumnList& k, const QString& prefikss);
QString Apstiprinasana(int a, const QString& tabula);
// The selection's bare columns on a document's header and lines; the client group as `klGrupa` reaches it.
db::ColumnList AtlasesKolonnas(const QString& galva, const QString& rindas, const QString& klGrupa);
void Periods(db::Query& q, const KlientuFailuPieprasijums& p);
QString Sk(double v);
// Writes CSV lines into the report folder in the program's code page and gives the file's path; throws
// when the file cannot be written.
QString Saglabat(const QString& nosaukums, const QVector<QStringList>& rindas);
// The same for lines formatted as they came (a large file need not hold its cells meanwhile): a writer in
// the program's code page, and its lines saved.
office::CsvWriter CsvRakstitajs();
QString Saglabat(const QString& nosaukums, const office::CsvWriter& w);
// A large file written as it is made: the writer sent into the report folder's file of that name (its
// path given), and the file put in place at the end; both throw when the disk refuses.
QString Atvert(office::CsvWriter& w, const QString& nosaukums);
void Pabeigt(office::CsvWriter& w);
} // namespace klientufaili

class QStatusBar;

// The files the hub's sales and gross-profit tabs write.
enum class KlientuFailuVeids {
    RealizPreceKlients,
    RealizPreceKlientsAgenti,
    BruttoKlientiMenesi,
    BrutoPreces,
    BrutoNodalas
};

// What a hub button runs: the tab's selection into the request, the user's purchase-price flag, the run
// under the hourglass with its steps in the status bar (when given), then the refusal or the message
// shown. A failure reaches the caller and no success is said.
void RaditKlientuFailu(const SesijasVide& sesija, KlientuFailuVeids veids, KlientuFailuPieprasijums p,
                       const TAtlasesRezultati& atlase, QStatusBar* statuss = nullptr);
