#pragma once
#include "common/output/DrukasForma.h"
#include "platform/db/MemTable.h"
#include "platform/report/DataSetRows.h"

#include <QDate>
#include <utility>
#include <vector>

// The goods window's classifier reports, each listing goods for checking the master data. The window
// makes them by name and hands its choice over as a run value of the member's name; each run reads
// everything anew.

// "ZOVADE BEZ KN KODIEM": goods without a customs code, or only those of foreign suppliers.
class TPrKlasifZovadeBezKN : public TDrukasForma {
public:
    explicit TPrKlasifZovadeBezKN(db::Connection& db);
    bool TikaiArzemju = false;
    void QuickRep1BeforePrint() override;
};

// "PREČU SARAKSTS AR PIEGĀDĀTĀJIEM": goods the point of sale sells without discount, with their
// supplier and the price of their latest receipt, shown as "---" as the purchase-price flags of the
// user the opener hands over (UzstaditSesiju) say.
class TPrKlasifPrecuSaraksts : public TDrukasForma {
public:
    explicit TPrKlasifPrecuSaraksts(db::Connection& db);
    void QuickRep1BeforePrint() override;
};

// "TARAS SARAKSTS": packaging goods (Rezims 1) or goods sent to scales (any other).
class TPrKlasifTara : public TDrukasForma {
public:
    explicit TPrKlasifTara(db::Connection& db);
    int Rezims = 1;
    void QuickRep1BeforePrint() override;
};

// "IZDARĪTĀS IZMAIŅAS": the operation log's rows on goods over a period, newest first.
class TPrN_KLPRECIzmainas : public TDrukasForma {
public:
    explicit TPrN_KLPRECIzmainas(db::Connection& db);
    QDate DatumsNo, DatumsLidz;
    void QuickRep1BeforePrint() override;
};

// "PREČU GRUPU UN PREČU SARAKSTS": the goods of each group, groups in the goods window's tree order.
class TPrPrecuGruapsZovade : public TDrukasForma {
public:
    explicit TPrPrecuGruapsZovade(db::Connection& db);
    // Key and node text of every group node, each parent before its children. The run value "Grupas"
    // carries them as a list of [key, text] pairs.
    std::vector<std::pair<int, QString>> GrupuKoks;
    void QuickRep1BeforePrint() override;
    // The rows of the last run, a table in memory: nothing reads them after the report.
    db::MemTable cdsSaraksts;

private:
    rep::DataSetRows m_saraksts{cdsSaraksts};
};
