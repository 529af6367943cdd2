#pragma once
#include "reports/ramis/PrAtskaite.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <functional>

// What the stock reports share beyond the report frame: the hub's stock inputs, the page header
// with the registration number and the approval status, the article and sale-price columns chosen
// by number (from a fixed list: a number out of range gives the first), the approval condition,
// running row numbers over the lines that print (a balance below 0.001 prints no line), blanked
// zero sums and hidden quantities, and the refusal of a run in purchase prices for a user barred
// from them.
class TPrKrajumuAtskaite : public TPrAtskaite {
public:
    TPrKrajumuAtskaite(db::Connection& db, const QString& name, const QString& caption, bool arStatusu);

    int Apstiprinasana = 0; // 0 all stock, 1 approved, 2 unapproved
    QString CenasNr = QStringLiteral("1");
    QString ArtikulaNr = QStringLiteral("1");
    int AtskaitesVeids = 0;
    bool TikaiNeaktivas = false, NeraditDaudzumu = false, TikaiNegativie = false;
    bool NemtTekAtlikumus = false, BezOptimizacijas = false;
    QList<int> NodaluIsn; // the departments marked in the hub's dialog
    // The inventory reports' act: its number (cut to 20 characters), date and price kind, and options.
    QString AktaNr;
    QDate AktaDatums;
    int CenuTips = 0;
    bool OtraisArtikuls = false, TikaiNesakritosie = false, NeraditNulles = false;

    // Shows the preview, unless the run prints purchase prices for a user barred from them.
    void Skatit(QWidget* owner) override;
    // Whether this run prints purchase prices.
    virtual bool IepirkumaCenas() const { return false; }

    static QString ArtikulaKolonna(const QString& nr);
    // " ORDER BY …" of the goods by article (0), by group name (2) or else by name.
    static QString PrecuKartosana(int kartosana);
    static QString CenasKolonna(const QString& nr);
    // The columns the stock reports' conditions name, with the departments on `nodala`.
    static db::ColumnList KrajumuKolonnas(const QString& nodala);
    // A date column as its day number (days since 30.12.1899, the time of day as fraction), worked
    // out by the server: a date-time read per row costs a time-zone lookup. The query binds the
    // zero day with BindDienuNulle.
    static QString DienasNumurs(const QString& kolonna);
    static void BindDienuNulle(db::Query& q);

protected:
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    db::ColumnList Kolonnas() const override;
    // The last purchase price at the close of `datums` of every goods item, per department (the
    // chosen ones) or over all (department 0): the newest receipt's `sanemsana` unless a transfer
    // in is newer still, then its `parvietosana`. The expressions are SQL of this code over the
    // line tables O_PRECE and O_PARPRC.
    QHash<QPair<int, int>, double> PedejasCenas(const char* sanemsana, const char* parvietosana,
                                                const QDate& datums, bool pecNodalas);
    // A4 landscape: the page header's printing time and page number at the right edge, the title across.
    void Ainava();
    // The SQL that the department conditions stand for in this query.
    virtual QString NodalasKolonna() const = 0;
    void Parametri() override {}
    void Sagatavot() override;

    // `saite` and the chosen departments as a condition on `kolonna`; empty when none are chosen.
    // The query binds NodaluWhere.
    QString NodaluNosacijums(const QString& kolonna, const QString& saite = QStringLiteral(" AND ")) const;
    // The chosen departments that are no 3D places, by name, the first `skaits` of them: key, name.
    QList<QPair<int, QString>> NodaluKolonnas(int skaits);
    // " AND <kolonna> …" of the approval choice (empty for all), and the status label's text.
    QString ApstiprinasanasNosacijums(const QString& kolonna) const;
    // The detail band prints the lines whose balance is 0.001 or more either way, numbered in
    // `nr` from 1; `pecRindas` runs after each line, printed or not.
    void Numuret(rep::Element* nr, std::function<double()> atlikums,
                 std::function<void(bool)> pecRindas = {});
    // The row number "shNrPK" on the detail band, under the column caption "lbNrPK".
    rep::Element* RindasNumurs();
    static void BezNullem(rep::Element* e);
    // The title band's client line again, for the forms that print the chosen suppliers.
    void RaditKlientus();
    // Prints nothing while NeraditDaudzumu is set.
    void Daudzums(rep::Element* e);

    rep::Element* shKartinaStatuss = nullptr;
    int RindasNr = 1;
};
