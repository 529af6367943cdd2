#pragma once
#include "common/data/Accessors.h"
#include "reports/clients/KlientuAtskaite.h"

#include <QHash>
#include <map>
#include <tuple>
#include <vector>

// "KLIENTU BILANCE": per client, or per clients sharing a name or a registration number, the opening
// balance on the day before the period, a line for each waybill, return, payment and payment remainder
// that moves the balance up to the period's end with its running balance, overdue days and late-payment
// penalty, and the closing balance per client and for the report. The hub opens it with its selection;
// the waybill registers open it for the client of their current waybill with every input set.
class TPrKlBilance : public TKlientuAtskaite {
public:
    explicit TPrKlBilance(db::Connection& db);

    int KlientuVeids = 0;    // 0 every client, 1 suppliers, 2 buyers
    int Apstiprinasana = 0;  // 0 every document, 1 approved only, 2 unapproved only
    int SummetPec = 0;       // 0 clients of one name summed, 1 of one registration number
    int KavetasUzSodien = 0; // 0 overdue days to the period's end, 1 to today

    QDate KavetasDatums;
    double KopSakAtlikums = 0;
    rep::Group* QRGroup1 = nullptr;

    // The opening balance of the group of that key (a name or a registration number).
    double KlientaSakAtlikums(const QString& grupa) const { return m_sakAtlikumi.value(grupa); }

protected:
    void PirmsVaicajuma() override;
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("ShKlientaRekviziti"); }

private:
    // What settles one waybill within the period: its payments by class and its returned goods, the
    // date and number shown with it, and the breakdown text.
    struct Nokartots {
        double banka = 0, kase = 0, cits = 0, atgr = 0;
        QDateTime pirmaisDat, pedejaisDat, atgrDat;
        QString pirmaisNr, pedejaisNr, atgrNr;
        bool irApmaksa = false, irAtgriesana = false;
        QString piezimes;
    };
    // A link of a payment of the period: its waybill, client, payment and key, the waybill's side, the
    // payment's date, the amount, the payment's kind and number, and whether its waybill is gone.
    struct Saite {
        qint64 pavadzime, klients, apmaksa, isn;
        int sanem;
        QDateTime datums;
        double summa;
        db::Value veids;
        QString nr;
        bool zudusi;
    };
    using Atslega = std::tuple<int, qint64, qint64>; // waybill side (1 receiving, 2 sales), key, client
    void aprekinat(db::DataSet& ds);
    void lasitRindas(std::vector<db::FieldDef>& lauki, std::vector<std::vector<db::Value>>& rindas);
    // The run's field of that place in the list of the line's fields, whose places are found once per
    // run: found by name on every row they cost more than the values themselves.
    db::DataField lauks(int kurs);
    // Of a payment of that kind (ISAPMAKSVEIDS), the one of the three columns its kind's class fills.
    double& apmaksasKolonna(const db::Value& veids, double& banka, double& kase, double& cits) const;
    QString grupasAtslega() const;
    void kartot();
    bool drukat();

    QString m_klientuSql; // the rows' clients' own columns
    // the statement without the rows keeping clients' groups, the part of those rows, and the
    // statement's column names
    QString m_dokumentuSql, m_grupuSql, m_kolonnas;
    std::vector<Saite> m_saites;
    std::map<Atslega, Nokartots> m_nokartots;
    QHash<QString, double> m_sakAtlikumi;
    QHash<qint64, QString> m_adreses;   // each row's client's address
    QHash<qint64, QString> m_rekviziti; // each client's heading text
    QHash<qint64, int> m_klases;        // each payment kind's class (BANKAKASECITS), read once
    std::vector<int> m_lauki;           // the line fields' places, found at their first use in a run
    double m_tekosais = 0;              // running balance of the group being printed
    bool m_gatavs = false;              // the settling of the waybills is read
};

// Sets every input of the report from a register's request.
void IestatitKlientaBilanci(TPrKlBilance& f, const PrKlBilanceIevade& ievade);
