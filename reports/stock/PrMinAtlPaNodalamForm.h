#pragma once
#include "reports/stock/PrKrajumuAtskaite.h"

#include <QHash>
#include <QPair>
#include <array>

// The department minimums of O_MINIMUMI as a matrix: one line per goods item with a positive
// minimum in a chosen department, one column per department (the first twelve by name that have
// minimums; 3D places never). Kind 1 prints the minimums; kind 2 adds each department's balance
// at DatumsLidz, the quantity missing to the minimum and its value at the last purchase price
// with VAT, with the column totals of the values. With SutitEpastu (kind 2) the printed lines go
// to the mail program as mailto: messages, the first one of 32 lines and then 31 a message.
class TPrMinAtlPaNodalam : public TPrKrajumuAtskaite {
public:
    explicit TPrMinAtlPaNodalam(db::Connection& db);

    static constexpr int Kolonnas12 = 12;
    std::array<int, Kolonnas12> NodalaKolonnai{}; // department of each column; 0: none
    bool SutitEpastu = false;

    bool IepirkumaCenas() const override { return AtskaitesVeids == 2; }
    // The mailto: link of one message: the subject and body percent-encoded.
    static QString EpastaSaite(const QString& teksts);

protected:
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString BazesSql() const override;
    QString NodalasKolonna() const override { return QStringLiteral("O_MINIMUMI.ISNODALA"); }
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int kartosana) const override;
    void PirmsVaicajuma() override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("QRDBText3"); }

private:
    void Ielasit();
    void Aprekinat(db::DataSet& ds);
    void Epasts(bool printed);

    using Atslega = QPair<int, int>; // goods, department
    QHash<int, QList<QPair<int, double>>> m_minimumi;
    QHash<Atslega, double> m_atlikumi;
    QHash<Atslega, double> m_cenas;
    QHash<int, QString> m_papildGrupas;
    std::array<rep::Element*, Kolonnas12> m_virsraksti{};
    QList<rep::Element*> m_otrajaRinda; // lines 2 to 4 of the detail band and the totals
    rep::Element* m_artikuls = nullptr;
    QString EpastaTeksts;
    int EpastaRindas = 0;
    bool m_ielasits = false;
};
