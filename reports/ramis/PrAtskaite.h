#pragma once
#include "common/data/Operacijas.h"
#include "common/output/AtskaitesForma.h"
#include "common/output/DrukasForma.h"
#include "common/output/Excelexport.h"
#include "platform/ui/Messages.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace db {
class Transaction;
}

// The page header of the report forms: the name of the firm handed to the form (UzstaditSesiju), the
// printing time, the page number and the report's title across `platums` mm.
rep::Band* AtskaitesLapasGalva(TDrukasForma& f, double platums = 190);
// Moves the page header AtskaitesLapasGalva laid out to a page `platums` mm wide (the landscape forms).
void LapasPlatums(rep::Report& r, double platums);

// The frame of the goods and sales report forms, read on the connection the form is given. The hub
// fills the members (through TAtskaitesForma or directly) and previews; every run then: logs the run, builds
// the query from the form's base text, its conditions (bound, on the columns the form lists) and the ORDER BY
// of the sort choice, sets the period, starts the stopwatch, reads every row in a read-only snapshot of its
// own (so totals and lookups agree and the shared transaction is never committed), lets the form prepare, and
// opens the spreadsheet file. Each printed row of the export band becomes a spreadsheet row; the summary
// band's after-print, raised also for a run without rows, stops the stopwatch and completes the file.
//
//   class TPrAktivizetasZovade : public TPrAtskaite {
//       QString BazesSql() const override { return "SELECT … WHERE … AND DATUMS BETWEEN :DATNO AND :DATLIDZ";
//       } db::ColumnList Kolonnas() const override { return {{"ISNODALA", "O_PAVOUT.ISNODALA"}}; } QString
//       OrderBy(int k) const override { return k == 0 ? " ORDER BY …" : " ORDER BY …"; }
//   };
class TPrAtskaite : public TDrukasForma, public TAtskaitesForma {
public:
    TPrAtskaite(db::Connection& db, const QString& name, const QString& caption);
    ~TPrAtskaite() override;

    db::Condition NodaluWhere, PrecuGrupuWhere, KlientuWhere, PrecuWhere, PiegadatajuWhere;
    db::Condition Papild1GrupuWhere, Papild2GrupuWhere, Papild3GrupuWhere;
    db::Condition KlGrupuWhere, AgentuWhere, StrukturvWhere;
    QDate DatumsNo, DatumsLidz;
    int Kartosana = 0;

    // The standard bands; the form lays its columns into the last three (rep::addColumns).
    rep::Band* QRBand5 = nullptr; // page header: page, print time, title, firm
    rep::Band* QRBand1 = nullptr; // title: the selection captions
    rep::Band* QRBand3 = nullptr; // column header
    rep::Band* QRBand2 = nullptr; // detail
    rep::Band* QRBand4 = nullptr; // summary: its after-print ends the run

    // The query text of the last run.
    const QString& Vaicajums() const { return m_vaicajums; }
    TMylaiks* Hronometrs() const { return Mylaiks.get(); }
    bool EksportaApturets() const { return EksportsApturets; }

    // A purchase price, or a figure made from one, printed or exported for the user handed to the form
    // (UzstaditSesiju): hidden for a user who may see none, and for goods marked NERIEPCENUUSER from a
    // user who may not see those. Every form asks this one place for print and spreadsheet alike.
    bool IepirkumaCenaSlepta(bool precesAtzime) const;

    // Where a run tells the user something or asks: the opener's messages (the hub hands its own).
    // Null for a form made with no window about it: nothing is told, and each question takes Yes.
    ui::IMessages* Zinas = nullptr;
    static inline const QString Slepts = QStringLiteral("---");

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;
    void UzstaditAtlasesTekstu(const QString& etikete, const QString& teksts) override;
    void UzstaditPeriodu(const QDate& no, const QDate& lidz) override;
    void UzstaditKartosanu(int kartosana) override;
    void UzstaditOpciju(const QString& nosaukums, const QVariant& vertiba) override;
    void UzstaditVirsrakstu(const QString& virsraksts) override;
    void Skatit(QWidget* owner) override;

protected:
    // Before the query is built, after the run's log row: what the text depends on and must be
    // decided first (a question, a variant).
    virtual void PirmsVaicajuma() {}
    // The base SELECT, ending with its fixed conditions and the period condition.
    virtual QString BazesSql() const = 0;
    // The columns the form's conditions may name, with the SQL each stands for in its query.
    virtual db::ColumnList Kolonnas() const = 0;
    // The conditions in the order they are appended; the seven common ones unless the form's own.
    virtual std::vector<const db::Condition*> Nosacijumi() const;
    // The ORDER BY clause for a sort choice; every index the form does not know gets its default.
    virtual QString OrderBy(int kartosana) const = 0;
    // Sets DATNO and DATLIDZ; a form with further parameters adds them after calling this.
    virtual void Parametri();
    // The form's own preparation: option captions, running totals, auxiliary queries.
    virtual void Sagatavot() {}
    // The spreadsheet: a bare file name (none: the form writes no file), its columns, one row.
    virtual QString EksportaFails() const { return {}; }
    virtual void EksportaKolonnas(TExcelExport&) {}
    virtual void EksportaRinda(TExcelExport&) {}
    // An option the form knows; false for any other name.
    virtual bool Opcija(const QString&, const QVariant&) { return false; }
    // How a query that cannot be opened is told: the frame's message unless the form reports its own way.
    virtual void VaicajumaKluda(const QString& kluda);
    // The field whose character set follows N_ISI.ISIRUSFONT.
    virtual QString NosaukumaLauks() const { return QStringLiteral("QRDBText1"); }
    // The value labels of the title band in this order; the standard seven unless the form's own.
    void VeidotAtlasesJoslu(const QStringList& etiketes);
    // The band whose printed records become spreadsheet rows: the detail band unless the form
    // writes one row per group (its footer).
    void EksportaRindasJosla(rep::Band* josla);
    // The snapshot the run reads in, for a form's auxiliary queries.
    db::Transaction& Lasisana();

    std::unique_ptr<TMylaiks> Mylaiks;
    std::unique_ptr<TExcelExport> Eksports;
    bool EksportsApturets = false;
    // A run without rows still writes the workbook, with its column row alone.
    bool EksportsArTuksu = false;
    // A form without the stopwatch writes only the run's first log row.
    bool BezHronometra = false;
    // Set by PirmsVaicajuma when the form's choices cannot make a query (it has said why): the run
    // goes on without rows and no statement is built.
    bool NavVaicajuma = false;

    // Writes the current row to the spreadsheet unless a refused row stopped it in this run.
    void EksportetRindu();

    // Tells the user through Zinas; asks Yes or No through it (Yes without it).
    void Zinot(const QString& teksts, ui::Icon ikona = ui::Icon::None) const;
    bool Jautat(const QString& teksts) const;

private:
    void QuickRep1BeforePrint() final;
    void Beigt();
    void AtmestNepabeigtuEksportu();

    std::unique_ptr<db::Transaction> m_lasisana;
    rep::Band* m_eksportaJosla = nullptr;
    QString m_vaicajums;
    bool m_beigta = true;
};
