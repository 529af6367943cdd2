#pragma once
#include "reports/declarations/IntrastatDati.h"
#include "reports/ramis/PrAtskaite.h"

#include <array>

// The supplementary sheets ("PAPILDLAPA") of an Intrastat declaration: one line per group, fifteen lines
// to a sheet (a new sheet after every fifteenth), and at every run the survey file of the same lines in
// the report folder. The form reads its lines itself (IntrastatRindas), so the frame builds no query.
class TPrIntrastat : public TPrAtskaite {
public:
    TPrIntrastat(db::Connection& db, IntrastatVeids veids, const QString& name);

    const IntrastatVeids Veids;
    int Apstiprinasana = 0;
    std::array<QString, 7> IzslegtKNKodi, IzslegtValstis;
    bool Nemt3Cenas = false;

    // What the last run printed: its lines, their sheets and the period label ("2024.03").
    const std::vector<IntrastatRinda>& Rindas() const { return m_dati; }
    int LapuSkaits = 0;
    QString Periods;
    // The survey file of the last run; empty when none was written.
    QString XmlFails;

protected:
    void PirmsVaicajuma() override { NavVaicajuma = true; }
    QString BazesSql() const override { return {}; }
    db::ColumnList Kolonnas() const override { return {}; }
    QString OrderBy(int) const override { return {}; }
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

private:
    rep::MemRows m_rindas;
    std::vector<IntrastatRinda> m_dati;
    IntrastatRespondents m_respondents;
};

class TPrIntrastat1AIeved : public TPrIntrastat {
public:
    explicit TPrIntrastat1AIeved(db::Connection& db);
};
class TPrIntrastat1BIeved : public TPrIntrastat {
public:
    explicit TPrIntrastat1BIeved(db::Connection& db);
};
class TPrIntrastat2AIzved : public TPrIntrastat {
public:
    explicit TPrIntrastat2AIzved(db::Connection& db);
};
class TPrIntrastat2BIzved : public TPrIntrastat {
public:
    explicit TPrIntrastat2BIzved(db::Connection& db);
};

// The title page of a declaration: the respondent, the period and the number of lines that the last run
// of its declaration printed (0 before any).
class TPrIntrastatTitle : public TPrAtskaite {
public:
    TPrIntrastatTitle(db::Connection& db, IntrastatVeids veids, const QString& name);
    const IntrastatVeids Veids;

protected:
    void PirmsVaicajuma() override { NavVaicajuma = true; }
    QString BazesSql() const override { return {}; }
    db::ColumnList Kolonnas() const override { return {}; }
    QString OrderBy(int) const override { return {}; }
    void Sagatavot() override;
};

// What the last run of a declaration handed its title page: its line count and period label.
struct IntrastatNodotais {
    int rinduSkaits = 0;
    QString periods;
};
IntrastatNodotais& IntrastatPedejais(IntrastatVeids v);
