#pragma once
#include "platform/report/Rows.h"
#include "reports/ramis/PrAtskaite.h"
#include "reports/grossprofit/BruttoPelnaSql.h"

#include <QHash>
#include <vector>

// The goods groups' cost and gross profit laid out as a cross table: one row per goods group sold
// in the period, a block of columns (months or departments) per page; every block reprints the
// groups and ends with its own totals. The figures of every cell are read at once; approved and
// unapproved waybills count alike and returns do not count.
class TGrupuSummas : public TPrAtskaite, public BruttoIestatijumi {
public:
    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

    // The blocks of the last run, each with its columns' captions.
    QList<QStringList> Bloki() const;

protected:
    // `kolonnas` per block; figures per column: the cost and the gross profit stacked, or the cost,
    // the sales amount and the gross profit side by side.
    TGrupuSummas(db::Connection& db, const QString& name, const QString& caption, int kolonnas,
                 bool arPardosanu, const QString& kolonnuVirsraksts);

    // The title before the period, in Latvian; the column's key expression over the sales, and of
    // a row of the column list, with its caption.
    virtual QString VirsrakstaTeksts() const = 0;
    virtual QString KolonnasAtslega() const = 0;
    virtual int RindasAtslega() = 0;
    virtual QString RindasVirsraksts() = 0;

    void PirmsVaicajuma() override;
    db::ColumnList Kolonnas() const override { return BruttoPardosanasKolonnas(QStringLiteral("N_KLIENT")); }
    void Sagatavot() override;
    // The selection of these forms: the eight choices and the agent.
    db::Condition Atlase() const;

private:
    struct Kolonna {
        int atslega;
        QString virsraksts;
    };
    void SagatavotBloku(int bloks);
    QString Skaitlis(const char* figura, int i);

    const int m_kolonnas;
    const bool m_arPardosanu;
    std::vector<std::vector<Kolonna>> m_bloki;
    std::vector<std::pair<int, QString>> m_grupas;
    struct Summas {
        double iep = 0, pard = 0;
    };
    QHash<QPair<int, int>, Summas> m_summas; // by goods group and column key
    rep::MemRows m_blokuRindas{{QStringLiteral("BLOKS")}};
    rep::MemRows m_grupuRindas;
    std::vector<rep::Sum*> m_sumas;
};
