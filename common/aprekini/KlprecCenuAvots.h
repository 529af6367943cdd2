#pragma once
#include "platform/db/Value.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Connection;
class DataSet;
class Transaction;
} // namespace db

// The rows that price questions about a known list of goods, clients and departments over a date
// range read, loaded in a few set statements instead of a dozen single-row statements per question.
// TN_KlprecInfo answers a question from here when the source covers it, and reads the database as
// usual otherwise; the rows are a snapshot, so a source lives for one run over its list.
//
//   TN_KlprecCenuAvots avots(c);
//   avots.Ieladet(preces, klienti, nodalas, no, lidz);
//   info.CenuAvots = &avots;
//   ... info.IeladetPecISN(); info.Cena(); ...
//   info.CenuAvots = nullptr;
class TN_KlprecCenuAvots {
public:
    explicit TN_KlprecCenuAvots(db::Connection& c, db::Transaction* tr = nullptr);

    // Loads the rows of these goods, clients (N_KLIENT keys) and departments (N_DEPART keys) for
    // price dates from `no` to `lidz`; replaces what was loaded before.
    void Ieladet(const QSet<int>& preces, const QSet<int>& klienti, const QSet<int>& nodalas,
                 const QDateTime& no, const QDateTime& lidz);
    // The same for the lines of a statement of the caller's: `no` is its FROM clause with its
    // conditions (bound by `p`); the expressions give a line's goods, client, department and price date.
    void IeladetSarakstam(const QString& prece, const QString& klients, const QString& nodala,
                          const QString& datums, const QString& no, const db::Params& p);
    // A goods column the caller's lines already carry under a name of their own (GNOS as PRECE), or,
    // with an empty name, one they do not carry at all: the goods object then leaves it empty, so
    // only a column no question of the caller reads may be left out. New prices (NEWCENA1..16) left
    // out are read for the goods that have a date for them.
    using CitsNosaukums = std::pair<QString, QString>;
    // The goods columns a source keeps, as a select list for a caller's statement that joins N_KLPREC
    // as `tabula`: each column named `prefikss` and its own name, but for those in `citur`.
    static QString PrecesIzvele(const QString& tabula, const QString& prefikss,
                                const QList<CitsNosaukums>& citur = {});
    // The same for the lines the caller has read, each with its goods columns of PrecesIzvele (with
    // the same `citur`): the fields named give a line's goods, client, department and price date. The
    // goods rows come from the lines; only the other rows are read.
    void IeladetRindam(const db::DataSet& ds, const QString& prece, const QString& klients,
                       const QString& nodala, const QString& datums, const QString& prefikss,
                       const QList<CitsNosaukums>& citur = {});

    // A timestamp as the database compares it: date and time of day, whatever the time zone.
    static qint64 Laiks(const QDateTime& d);
    static qint64 Laiks(const QDate& d, const QTime& t = QTime(0, 0));

    // One row of O_SPECCENAS (prece = ISPRECE, veids = KLIENTNODALAFLAG) or of O_CENASPRGRUPAS
    // (prece = ISPRGRUPA); empty optionals are NULLs.
    struct Spec {
        int isn = 0;
        std::optional<int> prece, klients, veids, cenasNr;
        std::optional<qint64> no, lidz;
        int flag = 0;
        double cena1 = 0;
        std::optional<double> atlaide;
    };
    // One promotion line of an act of kind 1 (O_PARCPR joined to O_PARCPV).
    struct Akcija {
        int isn = 0, akts = 0;
        std::optional<int> kadaCena, nodala;
        double no = 0, uz = 0;
        qint64 sakums = 0, beigas = 0;
        QDateTime sakumsDat, beigasDat;
        QString bezAtlaides; // AKCNEDOTATL
    };

    bool IrPrece(int isn) const { return m_preces.contains(isn); }
    // Whether the goods' promotion and special-price rows for the date are here.
    bool SedzPreci(int prece, const QDateTime& datums) const;
    // Whether every row a price question reads is here: besides the goods', those of its group, the
    // client and the department whose price number counts.
    bool Sedz(int prece, int grupa, int klients, int nodala, const QDateTime& datums) const;

    // The goods row by the column names of `PrecesKolonna`; nullptr when there is none.
    const std::vector<db::Value>* Prece(int isn) const;
    db::Value PrecesKolonna(const std::vector<db::Value>& rinda, const QString& kolonna) const;
    // A client column: NODALAS_CENAS, CENUGRUPA, ATLGRUPA or ARZEMPIEG; NULL without the row.
    db::Value Klients(int isn, QStringView kolonna) const;
    // CENKODS of a department; 0 without the row or value.
    int Cenkods(int isn) const;
    // ATLAIDE1..ATLAIDE8 of a goods group; nullptr without the row.
    const std::vector<double>* GrupasAtlaides(int isn) const;
    const std::vector<Spec>& SpecCenas(int prece) const;
    const std::vector<Spec>& GrupuCenas(int klients) const;
    const std::vector<Akcija>& Akcijas(int prece) const;

private:
    void sakt(const QSet<int>& preces, const QSet<int>& klienti, const QSet<int>& nodalas,
              const QDateTime& no, const QDateTime& lidz);
    void pievienotPreci(std::vector<db::Value> rinda);
    void ieladetParejo(const QDateTime& no, const QDateTime& lidz);
    void ieladetJaunasCenas(const std::vector<int>& kolonnas);

    db::Connection& m_c;
    db::Transaction* m_tr;
    QSet<int> m_preces, m_klienti, m_nodalas, m_grupas;
    qint64 m_no = 0, m_lidz = -1;
    QHash<QString, int> m_precesKolonnas;
    QHash<int, std::vector<db::Value>> m_precesRindas;
    QHash<int, std::vector<db::Value>> m_klientuRindas;
    QHash<int, int> m_cenkodi;
    QHash<int, std::vector<double>> m_grupuAtlaides;
    QHash<int, std::vector<Spec>> m_spec, m_grupuCenas;
    QHash<int, std::vector<Akcija>> m_akcijas;
};
