#pragma once
#include "reports/ramis/RezultataKolonnas.h"
#include "reports/stock/InvSalidzinasanasDati.h"
#include "reports/stock/PrKrajumuAtskaite.h"

#include <QHash>
#include <QPair>

// What the inventory comparison acts share: the act by number (or, with no number, the acts
// stored without one in the period), the price kind, the options, one row per goods item,
// automatic-entry mark and act with its counted quantity and value, the book quantity and value of
// the goods item in the first row's department on the act date, and the surplus or shortage. The
// book data are read once per run as sets by goods item when the first row is calculated.
class TPrInvSalidzAtskaite : public TPrKrajumuAtskaite {
public:
    // Price kinds 1 to 5 value in purchase prices.
    bool IepirkumaCenas() const override { return CenuTips >= 1 && CenuTips <= 5; }
    // The caption of the price kind, and the title that carries it.
    static QString CenuVeids(int cenuTips);

protected:
    TPrInvSalidzAtskaite(db::Connection& db, const QString& name, const QString& caption, bool vietas);

    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString NodalasKolonna() const override { return QStringLiteral("O_PRATL_PAV.ISNODALA"); }
    QString BazesSql() const override;
    QString OrderBy(int kartosana) const override;
    void Parametri() override;
    void Sagatavot() override;
    void PirmsVaicajuma() override;

    // Whether the current row prints (the options' filter); numbers it.
    bool RadaRindu();
    // The title band: the wording above (its height in mm), then the six selection lines.
    void IzkartotAtlasi(double augsa);
    // "Daudzums " or "Summa " with the difference of two printed sums, on a label of the summary.
    void RezultataRinda(rep::Element* etikete, const QString& vards, const rep::Element* vairak,
                        const rep::Element* mazak);
    // The result columns every row reads, by their place in m_lauki's names.
    enum Kol {
        kPrece,
        kNodala,
        kFakts,
        kPardCena1,
        kPardSumma,
        kIepSumma,
        kIepArPvn,
        kJaunaCena,
        kDatums,
        kCena,
        kFaktSumma,
        kGramDaudz,
        kGramSumma,
        kVairakDaudz,
        kVairakSumma,
        kMazakDaudz,
        kMazakSumma,
        kCenuStarpiba,
        kAtskArtikuls,
        kArtikuls,
        kArtikuls2
    };
    // A column of the current row (0 without one).
    double Vertiba(Kol k);
    // The act date of the data set's current row. The act without places reads it as a day number:
    // a date-time per row costs a time-zone lookup.
    QDate AktaDatums(db::DataSet& ds);

    rep::Element* CenasVeids = nullptr;
    rep::Element* VaiOptimizets = nullptr;
    rep::Element* ShNrPk = nullptr;

private:
    void Aprekinat(db::DataSet& ds);
    void SagatavotGramatvedibu(db::DataSet& ds);
    double Atlikums(int prece, int nodala, const QDate& datums);

    bool m_vietas;
    bool m_sagatavots = false;
    RezultataKolonnas m_lauki; // the act by places reads its date from DATUMS, the other from DIENA
    QHash<int, InvSalidzinasana::IepSumma> m_iepSummas;
    std::optional<QHash<int, double>> m_atlikumi;
    QHash<QPair<int, qint64>, QHash<int, double>>
        m_precuAtlikumi; // without the balance list: by department and day
    QHash<int, double> m_apgrozijums;
    QHash<QPair<int, int>, double> m_aktaCenas;    // kind 0: the act line's sale price
    QHash<int, QHash<int, double>> m_pedejasCenas; // kinds 3 and 4: by department
};
