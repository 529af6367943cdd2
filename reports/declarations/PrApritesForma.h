#pragma once
#include "common/output/Excelexport.h"
#include "platform/core/Error.h"
#include "reports/declarations/AlkoholaDati.h"
#include "reports/declarations/DeklaracijasFails.h"
#include "reports/ramis/PrAtskaite.h"

#include <initializer_list>

// What the wholesale circulation statements (alcohol, beer, tobacco) share: the landscape sheet with no
// timer, no selection captions and the page number alone, the goods reports hub's selection and options
// taken on their members' names into one request, the period in the heading, the trader's head lines and
// the warning when the statement's file cannot be written. Each form lays out its own columns and rows.
class TPrApritesForma : public TPrAtskaite {
public:
    AlkoholaApritesPieprasijums Pieprasijums;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;
    void UzstaditAtlasesTekstu(const QString& etikete, const QString& teksts) override;

protected:
    // `lauki`: the rows' fields; `platums`: the printable width in mm, the page number at its right.
    TPrApritesForma(db::Connection& db, const QString& name, const QString& caption, const QStringList& lauki,
                    double platums);

    void PirmsVaicajuma() override { NavVaicajuma = true; }
    QString BazesSql() const override { return {}; }
    db::ColumnList Kolonnas() const override { return {}; }
    QString OrderBy(int) const override { return {}; }
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

    // A head line of the title band, five mm high.
    rep::Element* Uzraksts(const char* vards, double x, double y, double w, const QString& teksts,
                           const QFont& fonts);
    // One column of the statement's table: the heading of its group (empty: none) and its own, the rows'
    // field (empty: a column the firm fills in by hand) and its alignment.
    struct ApritesKolonna {
        const char *virs, *virsraksts, *lauks;
        double platums;
        Qt::Alignment lidz;
    };
    // Lays the columns side by side from the left edge: headings in the column band, fields in the rows'
    // band and, from the `kopaNo`-th column on, a total under each field. `stiepjami` fields grow with
    // their text; `bezVirsAugstak`: a heading without a group above it takes the band's whole height.
    void IzvietotKolonnas(std::initializer_list<ApritesKolonna> kolonnas, int kopaNo,
                          const QStringList& stiepjami, bool bezVirsAugstak);
    // Takes the hub's period into the request; the heading is `virsraksts` and the period after it.
    QString Periods(const QString& virsraksts);
    // The trader's name with its tax number, its address and its licence in the head.
    void Komersants(const ApritesFirma& firma, const QString& licence);
    // Writes the statement's file by `rakstit` where the clerk takes it from after the program (the
    // report folder, else the system's temporary folder): its path, or empty after telling the clerk why
    // it could not be written.
    template <class F> QString RakstitXml(const QString& vards, F rakstit) {
        const QString cels = DeklaracijasCels(vards);
        try {
            RakstitVeselu(cels, rakstit);
            return cels;
        } catch (const core::Error& e) {
            FailaKluda(cels, e.message());
            return {};
        }
    }

    rep::MemRows m_rindas;

private:
    void FailaKluda(const QString& cels, const QString& kluda);
};
