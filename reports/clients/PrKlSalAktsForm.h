#pragma once
#include "reports/clients/KlientuAtskaite.h"

#include <QHash>
#include <QSet>

// What the two reconciliation acts share: one act per client (or per registration number) on a page
// of its own, its lines in seven columns, the totals, the firm's figure as DEBETS or KREDĪTS, the
// client's blank line, the confirmation request, the firm's address and both signature blocks. Each
// act names its rows' values in the calculated fields PZdatums, PZNumurs, ApmLidz, PZSumma, ApmAtgrdat,
// ApmSumma, PZAtlikums and PZSummaPerioda.
class TSalAktaForma : public TKlientuAtskaite {
public:
    TSalAktaForma(db::Connection& db, const QString& name, const QString& caption);

    int KlientuVeids = 0;   // 0 every client, 1 suppliers, 2 buyers
    int Apstiprinasana = 0; // 0 every document, 1 approved only, 2 unapproved only
    int SummetPec = 0;      // 0 one act per client name, 1 per registration number
    int AdresesVeids = 0;   // the firm's address: 0 legal, 1 trade, 2 the trade address of a department
    bool ElParakstaPazinojums = false;

    rep::Group* QRGroup1 = nullptr;

    // The figure the firm's side states for the act of that key, and the line that says it.
    double AktaAtlikums(const QString& grupa) const { return m_atlikumi.value(grupa); }
    static QString DebetsKredits(double v, bool pircejs, bool anglu, bool valuta);

protected:
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("QRGrupasKlients"); }

    // The act's group key of the current row.
    QString grupasAtslega() const;
    // The client-kind condition of a document part; the document selection on its department,
    // client, client-group and card-agent columns.
    QString VeidaDala() const;
    QString DokumentuAtlase(const QString& dokuments, const QString& klients);
    // The client selection of the opening-balance part: the card agent, the client card and the group.
    QString KlientuAtlase();
    // The approved-only flag and the extra condition of the balance each act states.
    bool BilanceiApstiprinatas() const { return Apstiprinasana != 0; }
    db::Condition BilancesNosacijums() const;
    // Reads the firm's texts and sets the fixed texts of the run's language.
    void Teksti(bool anglu, bool valuta, bool ariSakums);
    // Each act's clients and its last row's buyer flag, gathered over the rows read; then `bilance`
    // gives each act's figure from its clients.
    void Grupas(const std::function<double(const QSet<qint64>&)>& bilance);
    // The trade address of the department the act's address line names.
    virtual QString NodalasAdrese();
    // A date printed only when it is one (its whole-day value 10 or more).
    static bool IrDatums(const QDateTime& d);

    bool m_anglu = false, m_valuta = false;
    QString m_firma, m_firmasNr, m_juridiska, m_tirdzn, m_telefons, m_epasts;
    qint64 AdresesNodala = 0;
    QHash<QString, double> m_atlikumi;
    QHash<QString, bool> m_pircejs;
};

// "SAVSTARPĒJO NORĒĶINU SALĪDZINĀŠANAS AKTS": per act the opening balance on the day before the period,
// the waybills of the period not paid within it, the older waybills paid in it, the returns, the
// payments without waybills and the unallocated remainders of the period, and the closing balance; in
// euro, in each document's own currency, or in English.
class TPrKlSalAkts : public TSalAktaForma {
public:
    explicit TPrKlSalAkts(db::Connection& db);

    bool AktsValuta = false;
    bool AktsAngliski = false;

    // The opening balance of the act of that key.
    double KlientaSakAtlikums(const QString& grupa) const { return AktaAtlikums(grupa); }

protected:
    void PirmsVaicajuma() override;
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

private:
    void lasitRindas(std::vector<db::FieldDef>& lauki, std::vector<std::vector<db::Value>>& rindas);
    void aprekinat(db::DataSet& ds);
    bool drukat();
    QHash<QString, double> m_kursi; // currency|date -> rate, for the returns of the currency act
    bool m_gatavs = false;
};
