#pragma once
#include "platform/report/Rows.h"
#include "reports/ramis/PrAtskaite.h"

#include <QHash>
#include <vector>

namespace db {
class Query;
}

// The ordered quantities as a cross table: the clients down the page, the goods across it in blocks of
// eleven columns. Each block lists every client of the report under its heading row (printed again at
// the top of every page the block goes on to), with 0 where a client ordered none of a goods item, and
// ends with the goods' totals. Orders of both kinds count; the period applies to the order date, or with
// PecTermina to the delivery date. A cell counts the lines of its client and goods item in the chosen
// departments; the other choices only decide which goods and clients are listed.
class TPrPasutPaKlientiemDaudz : public TPrAtskaite {
public:
    explicit TPrPasutPaKlientiemDaudz(db::Connection& db);

    bool PecTermina = false;

    static constexpr int BlokaPreces = 11;
    // The heading of goods column n (1 to 11) and the client's text of a line.
    static QString KolonnasVirsraksts(int n, const QString& artikuls, const QString& nosaukums);
    static QString KlientaTeksts(const QString& kods, const QString& nosaukums);

    // The goods' keys of each block of the last run.
    std::vector<std::vector<qint64>> Bloki() const;
    // The statements of the client list and of a block's cells (for the goods of `preces`), for their
    // plans; the goods list is Vaicajums() after a run.
    QString KlientuVaicajums() const;
    QString SunuVaicajums(const std::vector<qint64>& preces) const;

protected:
    void PirmsVaicajuma() override;
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    std::vector<const db::Condition*> Nosacijumi() const override;
    QString OrderBy(int) const override;
    void Parametri() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("ShKlients"); }

private:
    struct Prece {
        qint64 isn;
        QString virsraksts;
    };
    struct Klients {
        qint64 isn;
        QString teksts;
    };
    QString Avots() const;
    db::Condition SunuAtlase(const std::vector<qint64>& preces) const;
    void Periods(db::Query& q) const;
    void SagatavotBloku(int bloks);

    std::vector<std::vector<Prece>> m_bloki;
    std::vector<Klients> m_klienti;
    rep::MemRows m_blokuRindas{{QStringLiteral("BLOKS")}};
    rep::MemRows m_klientuRindas;
    std::vector<rep::Sum*> m_summas;
};
