#pragma once
#include "reports/ramis/PrAtskaite.h"
#include "reports/ramis/RezultataKolonnas.h"
#include "reports/grossprofit/BruttoPelnaSql.h"

#include <QHash>
#include <QPair>
#include <optional>
#include <vector>

// The gross profit of goods over a period: sales lines summed per goods item (or goods item and
// buyer) against the cost chosen by BrutoPret, with the returns from buyers taken off when asked,
// in eight layouts chosen by AtskaitesVeids; the rows also go to "BrutoPelna.XLSX". Purchase figures
// follow the user's flags in print and file.
class TPrBruttoPelna : public TPrAtskaite, public BruttoIestatijumi {
public:
    explicit TPrBruttoPelna(db::Connection& db);
    ~TPrBruttoPelna() override;

    int AtskaitesVeids = 1;

    // The figures of one result row, net of the returns matched to it; an empty one prints nothing.
    struct Rinda {
        double IepSumma = 0, RealizetaSumma = 0, Starpiba = 0, Skaits = 0;
        std::optional<double> VienibasPasizm, PiecenProc, PelnasProc;
        std::optional<double> DaudzumaProcents, RealizSumProc, StarpibasProcents;
    };
    // By row of the last run's result.
    const std::vector<Rinda>& Rindas() const { return m_rindas; }
    double KopaRealizets = 0, KopaStarpiba = 0, KopaSkaits = 0;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

    // Kinds whose rows print under a group line, and kinds printing group lines only.
    static bool PircejuVeids(int veids) { return veids == 4 || veids == 6 || veids == 12; }
    static bool PiegadatajuVeids(int veids) { return veids == 3 || veids == 5 || veids == 9; }
    static bool TikaiGrupas(int veids) { return veids == 2 || veids == 3 || veids == 4 || veids == 6; }
    // Kinds sorted by the goods group's name, and by the buyer's name.
    static bool GrupaKartai(int veids) { return veids == 2 || veids == 6; }
    static bool PircejsKartai(int veids) { return veids == 4 || veids == 6; }

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override { return {}; }
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("BrutoPelna.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    struct Kajene; // one footer's sums
    bool KlientaNosacijums() const;
    // Which client table a part joins: the buyer, the goods' supplier, or none.
    enum class Klients { Nav, Pircejs, Piegadatajs };
    Klients KlientaTabula() const;
    db::Condition Atlase(bool atgriesanai) const;
    void Aprekinat();
    const Rinda* Tekosa();
    bool RindaSlepta();
    bool GrupaSlepta(const Kajene& k);
    void IzveidotKajeni(rep::Band* josla, Kajene& k, rep::Group* grupa, const QString& prefikss);

    // The result's columns the rows read, by their place in m_kolonnas' names; one the layout does not
    // select reads as NULL.
    enum Kol {
        kIsn,
        kRealizets,
        kIepSumma,
        kSkaits,
        kPelna,
        kAtzime,
        kFlag,
        kPircejs,
        kGrupa,
        kPiegadatajs,
        kPircejaNos,
        kArtikuls,
        kPrece,
        kGrupkod,
        kKolSk
    };
    RezultataKolonnas m_kolonnas;
    db::Value Lauks(Kol k);
    bool Iezimeta() { return Lauks(kAtzime).toString() == QLatin1String("T"); }

    // Matched returns by goods item and buyer.
    BruttoAtgrieztie m_atgriezti;
    std::vector<Rinda> m_rindas;
    struct Nodala {
        int isn;
        QString kolonna; // the workbook's column: the name, "_" and the key
    };
    std::vector<Nodala> m_nodalas;
    // current balance by goods item and department, for the workbook's department columns
    QHash<QPair<int, int>, double> m_tekAtlikumi;
    rep::Group* QRGroup1 = nullptr;
    rep::Group* QRGroup2 = nullptr;
    std::unique_ptr<Kajene> m_kajene1, m_kajene2, m_kopsumma;
};
