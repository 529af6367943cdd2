#include "service/sinhronizacija/SinhronizacijaDati.h"

#include "common/data/AttirisanasDiena.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Rounding.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"

#include <QScopeGuard>
#include <QSet>
#include <algorithm>
#include <ibase.h>
#include <memory>

QString KatalogaIeraksts::teksts() const {
    const QString ip = ipAdrese.trimmed().isEmpty() ? QString(11, QLatin1Char(' ')) : ipAdrese.trimmed();
    return (sinhronizet ? QStringLiteral("X |") : QStringLiteral("- |")) + ip + QLatin1Char('|') + cels +
           QLatin1Char('|');
}

QString KatalogaIeraksts::datuBaze() const {
    return ipAdrese.isEmpty() ? cels : ipAdrese + QLatin1Char(':') + cels;
}

KatalogaIeraksts KatalogaIeraksts::lasit(const QString& ieraksts) {
    const QStringList d = ieraksts.split(QLatin1Char('|'));
    KatalogaIeraksts k;
    k.sinhronizet = d.value(0).trimmed() == QLatin1String("X");
    k.ipAdrese = d.value(1).trimmed();
    k.cels = d.value(2).trimmed();
    return k;
}

QStringList SadalitKatalogu(const QString& katalogs) {
    QStringList r;
    int sakums = 0;
    while (sakums < katalogs.size()) {
        int beigas = sakums - 1;
        for (int n = 0; n < 3 && beigas + 1 <= katalogs.size(); ++n) {
            beigas = katalogs.indexOf(QLatin1Char('|'), beigas + 1);
            if (beigas < 0) break;
        }
        const int lidz = beigas < 0 ? int(katalogs.size()) : beigas + 1;
        const QString ieraksts = katalogs.mid(sakums, lidz - sakums);
        if (!ieraksts.trimmed().isEmpty()) r << ieraksts;
        sakums = lidz;
    }
    return r;
}

bool IrZudisSavienojums(const std::exception& e) {
    if (dynamic_cast<const SavienojumsZudis*>(&e)) return true;
    const auto* d = dynamic_cast<const db::Error*>(&e);
    if (!d) return false;
    switch (d->gdsCode()) {
    case isc_network_error:
    case isc_net_read_err:
    case isc_net_write_err:
    case isc_net_connect_err:
    case isc_net_connect_listen_err:
    case isc_lost_db_connection:
    case isc_shutdown:
    case isc_att_shutdown:
    case isc_shutinprog:
    case isc_bad_db_handle:
        return true;
    default:
        return false;
    }
}

namespace {

// References an added row carries, translated through the key map; the rest are fixed values.
struct Atsauce {
    const char* tabula;
    const char* kolonna;
    const char* uz; // the table it points into, or nullptr for the fixed value
    int vertiba;
};
const Atsauce kAtsauces[] = {
    {"N_KLIENT", "ISBANKA", "N_BANKA", 0},
    {"N_KLIENT", "ISKLGRUPA", "N_KLGRUP", 0},
    {"N_KLIENT", "ISLICENC", "N_LICENC", 0},
    {"N_KLIENT", "ISKLAGENTS", "N_AGENTS", 0},
    {"N_KLIENT", "ISMASINA", "N_MASINA", 0},
    {"N_KLIENT", "MAKSAT_ISBANKA", "N_BANKA", 0},
    {"N_KLPREC", "ISLICENC", "N_LICENC", 0},
    {"N_KLPREC", "ISPRECDEP", "N_DEPART", 0},
    {"N_KLPREC", "ISPRKLIENT", "N_KLIENT", 0},
    {"N_KLPREC", "ISPRGRUPA", "N_PRGRUP", 0},
    {"N_KLPREC", "ISPAPILDGRUP1", "N_PAPILDGRUP1", 0},
    {"N_KLPREC", "ISPAPILDGRUP2", "N_PAPILDGRUP2", 0},
    {"N_KLPREC", "ISPAPILDGRUP3", "N_PAPILDGRUP3", 0},
    {"N_KLPREC", "ISSERTIF1", nullptr, 1},
    {"N_KLPREC", "ISSERTIF2", nullptr, 1},
    {"N_KLPREC", "ISSERTIF3", nullptr, 1},
    {"N_KLPREC", "ISSERTIF4", nullptr, 1},
    {"N_PRGRUP", "ISPARENT", nullptr, 0},
};

const Atsauce* AtrastAtsauci(const QString& tabula, const QString& kolonna) {
    for (const Atsauce& a : kAtsauces)
        if (tabula == QLatin1String(a.tabula) && kolonna == QLatin1String(a.kolonna)) return &a;
    return nullptr;
}

// Called in a handler: a lost connection ends the pass, the clerk's stop ends the run; anything else the
// handler reports.
void Parmest(const std::exception& e) {
    if (dynamic_cast<const core::Cancelled*>(&e)) throw;
    if (IrZudisSavienojums(e)) throw SavienojumsZudis(QString::fromUtf8(e.what()));
}

} // namespace

// One table's insert from the rows of one source statement: the columns both databases have, where each
// takes its value from (the source row's column, a given value or the key map) and the prepared statement
// are worked out at its first row, so a further row costs its values alone.
class RinduIevietosana {
public:
    // `tikai`: the source columns that come over (besides the given values); empty: every column both have.
    // `atsauces`: the columns mapped through the key map (the map's own rows).
    RinduIevietosana(AtslegasKarte& k, db::Connection& uz, db::Transaction* tr, QString tabula,
                     QStringList tikai = {}, bool atsauces = false)
        : m_k(k), m_uz(uz), m_tr(tr), m_tabula(std::move(tabula)), m_tikai(std::move(tikai)),
          m_atsauces(atsauces) {}

    // Inserts `avots`'s current row with `vertibas` over the source's values; the new key.
    qint64 operator()(const db::Query& avots, const QHash<QString, db::Value>& vertibas = {}) {
        if (!m_q || avots.sql() != m_avotaSql || !TiePasiVardi(vertibas)) Sagatavot(avots, vertibas);
        for (const Kolonna& c : m_kolonnas) {
            db::Value v;
            if (!c.dota.isEmpty())
                v = vertibas.value(c.dota);
            else if (!c.atsauce)
                v = avots.field(c.avots).value();
            else if (!c.uz)
                // a fixed value whatever the source holds
                v = c.vertiba;
            else if (!avots.field(c.avots).isNull())
                // a missing reference stays missing
                v = m_k.JaunaisISN(QLatin1String(c.uz), avots.field(c.avots).asInt64());
            m_q->setParam(c.parametrs, v);
        }
        m_q->exec();
        if (m_q->eof() || m_q->fieldCount() == 0)
            throw db::Error(QStringLiteral("Ieraksts netika pievienots"));
        return m_q->field(0).asInt64();
    }

private:
    struct Kolonna {
        int parametrs;
        int avots = -1; // the source row's column
        QString dota;   // or the given value of this name
        // a reference of the list above: the table it points into, or none for the fixed value
        bool atsauce = false;
        const char* uz = nullptr;
        int vertiba = 0;
    };

    bool TiePasiVardi(const QHash<QString, db::Value>& vertibas) const {
        if (vertibas.size() != m_dotie.size()) return false;
        for (const QString& v : m_dotie)
            if (!vertibas.contains(v)) return false;
        return true;
    }

    void Sagatavot(const db::Query& avots, const QHash<QString, db::Value>& vertibas) {
        const QStringList& merkis = m_k.MerkaKolonnas(m_tabula);
        const QSet<QString> ir(merkis.cbegin(), merkis.cend());
        QStringList kolonnas;
        m_kolonnas.clear();
        for (int i = 0; i < avots.fieldCount(); ++i) {
            const QString c = avots.fieldName(i);
            // the key is the target's own: its trigger gives the next value of its generator
            if (c == QLatin1String("ISN") || !ir.contains(c)) continue;
            if (!m_tikai.isEmpty() && !m_tikai.contains(c) && !vertibas.contains(c)) continue;
            Kolonna k{int(kolonnas.size())};
            if (vertibas.contains(c))
                k.dota = c;
            else {
                k.avots = i;
                if (const Atsauce* a = m_atsauces ? AtrastAtsauci(m_tabula, c) : nullptr) {
                    k.atsauce = true;
                    k.uz = a->uz;
                    k.vertiba = a->vertiba;
                }
            }
            kolonnas << c;
            m_kolonnas.push_back(k);
        }
        for (auto i = vertibas.cbegin(); i != vertibas.cend(); ++i)
            if (!kolonnas.contains(i.key()) && ir.contains(i.key())) {
                Kolonna k{int(kolonnas.size())};
                k.dota = i.key();
                kolonnas << i.key();
                m_kolonnas.push_back(k);
            }
        m_q = std::make_unique<db::Query>(
            m_uz,
            QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3) RETURNING ISN")
                .arg(m_tabula, kolonnas.join(QLatin1Char(',')), kolonnas.join(QStringLiteral(",:"))),
            m_tr);
        // the parameters are the columns, each named once, in their order
        for (Kolonna& k : m_kolonnas)
            k.parametrs = m_q->paramIndex(kolonnas[k.parametrs]);
        m_avotaSql = avots.sql();
        m_dotie = vertibas.keys();
    }

    AtslegasKarte& m_k;
    db::Connection& m_uz;
    db::Transaction* m_tr;
    QString m_tabula;
    QStringList m_tikai;
    bool m_atsauces;
    std::unique_ptr<db::Query> m_q;
    QString m_avotaSql;
    QStringList m_dotie;
    std::vector<Kolonna> m_kolonnas;
};

AtslegasKarte::AtslegasKarte(db::Connection& no, db::Connection& uz, const SinhronizacijasOpcijas& o,
                             StatusaRinda s)
    : m_no(no), m_uz(uz), m_o(o), m_s(std::move(s)), m_meklet(uz, o.klientuSalidz) {
    if (!m_s) m_s = [](const QString&) {};
}

const QStringList& AtslegasKarte::Tabulas() {
    static const QStringList t{
        QStringLiteral("N_BANKA"),       QStringLiteral("N_DEPART"),      QStringLiteral("N_KLGRUP"),
        QStringLiteral("N_KLIENT"),      QStringLiteral("N_KLPREC"),      QStringLiteral("N_LICENC"),
        QStringLiteral("N_PRGRUP"),      QStringLiteral("N_AGENTS"),      QStringLiteral("N_PAPILDGRUP1"),
        QStringLiteral("N_PAPILDGRUP2"), QStringLiteral("N_PAPILDGRUP3"), QStringLiteral("N_MASINA")};
    return t;
}

int AtslegasKarte::JaunaisISN(const QString& tabula, qint64 avotaIsn) {
    if (avotaIsn == 0) return 1;
    const auto t = m_pari.constFind(tabula);
    if (t != m_pari.cend())
        if (const auto p = t->constFind(avotaIsn); p != t->cend()) return *p;
    if (avotaIsn < 0 || !Tabulas().contains(tabula)) return 1;
    const int r = Meklet(tabula, avotaIsn);
    return r > 0 ? r : 1;
}

const QStringList& AtslegasKarte::MerkaKolonnas(const QString& tabula) {
    auto i = m_kolonnas.find(tabula);
    if (i != m_kolonnas.end()) return *i;
    return *m_kolonnas.insert(tabula, TabulasKolonnas(m_uz, tabula));
}

QStringList TabulasKolonnas(db::Connection& c, const QString& tabula) {
    QStringList k;
    // stored columns only: a computed one cannot take a value
    db::Query q(c, QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF "
                                  "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                  "WHERE RF.RDB$RELATION_NAME = :T AND F.RDB$COMPUTED_BLR IS NULL "
                                  "ORDER BY RF.RDB$FIELD_POSITION"));
    q.setParam(u"T", tabula);
    for (q.open(); !q.eof(); q.next())
        k << q.field(0).asString();
    return k;
}

namespace {

// The target column a source row of the table is matched by: goods by article (by name without one),
// clients by the chosen identity (by name when it is empty), every other table by name.
QString MeklesanasKolonna(const QString& tabula, const db::Query& avots, int klientuSalidz) {
    const auto ir = [&](const char* k) {
        const int i = avots.fieldIndex(QString::fromLatin1(k));
        return i >= 0 && !avots.field(i).asString().trimmed().isEmpty();
    };
    if (tabula == QLatin1String("N_KLPREC") && ir("ARTIKULS")) return QStringLiteral("ARTIKULS");
    if (tabula == QLatin1String("N_KLIENT") && klientuSalidz == 1 && ir("REGNR"))
        return QStringLiteral("REGNR");
    if (tabula == QLatin1String("N_KLIENT") && klientuSalidz == 2 && ir("IDKODS"))
        return QStringLiteral("IDKODS");
    return QStringLiteral("GNOS");
}

// The table is one of the fixed list and the column one of MeklesanasKolonna's; "ISN + 0": the few rows
// the column's index finds are sorted, where ordering by the key itself walks the table's whole key
// index, the goods of a large firm once for every goods item the run resolves.
QString MeklesanasSql(const QString& tabula, const QString& kolonna) {
    return QStringLiteral("SELECT FIRST 1 ISN FROM %1 WHERE %2 = :V ORDER BY ISN + 0").arg(tabula, kolonna);
}

} // namespace

int SakritibuMeklesana::operator()(const QString& tabula, const db::Query& avots) {
    const QString kolonna = MeklesanasKolonna(tabula, avots, m_klientuSalidz);
    auto& q = m_vaicajumi[tabula + QLatin1Char('.') + kolonna];
    if (!q) q = std::make_shared<db::Query>(m_uz, MeklesanasSql(tabula, kolonna));
    q->setParam(u"V", avots.field(kolonna).value());
    q->open();
    const int r = q->eof() ? 0 : q->field(0).asInt();
    q->close();
    return r;
}

int AtslegasKarte::Atrast(const QString& tabula, const db::Query& avots) {
    return m_meklet(tabula, avots);
}

std::vector<qint64> PievienojamieKlienti(db::Connection& katalogs, db::Connection& darba, int klientuSalidz) {
    std::vector<qint64> r;
    db::Query a(katalogs, QStringLiteral("SELECT ISN, GNOS, REGNR, IDKODS FROM N_KLIENT ORDER BY GNOS, ISN"));
    a.open();
    a.fetchAll();
    a.first();
    SakritibuMeklesana meklet(darba, klientuSalidz);
    for (; !a.eof(); a.next())
        if (meklet(QStringLiteral("N_KLIENT"), a) < 1) r.push_back(a.field(0).asInt64());
    return r;
}

QString AtslegasKarte::Teksts(const char* atslega, const char* lv, const QStringList& vertibas) {
    auto i = m_teksti.find(QLatin1String(atslega));
    if (i == m_teksti.end())
        i = m_teksti.insert(
            QLatin1String(atslega),
            TranslateLine(QStringLiteral("Sinhronizacija"), QLatin1String(atslega), QString::fromUtf8(lv)));
    return FillPlaces(*i, vertibas);
}

int AtslegasKarte::Meklet(const QString& tabula, qint64 avotaIsn) {
    m_s(Teksts("StatussMekle", "%1 Meklē ISN=%2", {tabula, QString::number(avotaIsn)}));
    try {
        // the source row by its key, through one statement per table prepared once; while it is open a
        // second row of the same table (none of the mapped tables names itself, but a reference met
        // while this row is added could) takes a statement of its own
        auto& kesa = m_avotaRindas[tabula];
        std::shared_ptr<db::Query> q = kesa && kesa.use_count() == 1 ? kesa : nullptr;
        if (!q) {
            q = std::make_shared<db::Query>(m_no,
                                            QStringLiteral("SELECT * FROM %1 WHERE ISN = :ISN").arg(tabula));
            if (!kesa) kesa = q;
        }
        const auto aizvert = qScopeGuard([&] { q->close(); });
        db::Query& a = *q;
        a.setParam(u"ISN", avotaIsn);
        a.open();
        if (a.eof()) {
            // a reference to a row the source lacks: the default row, asked for once
            Pievienot(tabula, avotaIsn, 1);
            ++m_uzViens[tabula];
            return 1;
        }
        int r = Atrast(tabula, a);
        if (r > 0) {
            Atrasts(tabula, r, a);
            Pievienot(tabula, avotaIsn, r);
        } else
            r = PievienotIerakstu(tabula, a);
        return r > 0 ? r : 1;
    } catch (const std::exception& e) {
        Parmest(e);
        m_s(QString::fromUtf8(e.what()));
        return 1;
    }
}

int AtslegasKarte::PievienotIerakstu(const QString& tabula, const db::Query& avots) {
    m_s(Teksts("StatussPievienoju", "Pievienoju %1",
               {avots.fieldIndex(u"GNOS") >= 0 ? avots.field(u"GNOS").asString() : QString()}));
    try {
        auto& ievietot = m_ievietot[tabula];
        if (!ievietot)
            ievietot = std::make_shared<RinduIevietosana>(*this, m_uz, nullptr, tabula, QStringList(), true);
        // the rows the map adds are kept whatever becomes of the documents that asked for them
        db::SaveScope save(m_uz);
        const int jauns = int((*ievietot)(avots));
        save.commit();
        Pievienot(tabula, avots.field(u"ISN").asInt64(), jauns);
        ++m_pievienoti[tabula];
        return jauns;
    } catch (const std::exception& e) {
        Parmest(e);
        m_s(QString::fromUtf8(e.what()));
        return 0;
    }
}

namespace {

// What a matched row takes over; the article and the client code, its identity, never.
const QStringList kPrecesBezCenam{
    "GNOS",          "NEWCENDAT",     "ARTIKULS2",     "ARTIKULS3",  "ARTIKULS4",   "ARTIKULS5",  "ARTIKULS6",
    "ARTIKULS7",     "ISPRGRUPA",     "EXPSVARI",      "EXPSVARI2",  "GABALPRECE",  "NEAKTIVA",   "DERDIENAS",
    "ISPAPILDGRUP1", "ISPAPILDGRUP2", "ISPAPILDGRUP3", "NEWIEPCENA", "KONTS",       "MUITASKODS", "INOS",
    "NODOKLIS",      "MINIMUMS",      "MINIMUMS2",     "MINIMUMS3",  "DIGI_UZLIME", "KOMENTARS"};
const QStringList kPrecesCenas{"PARDCENA1", "NEWCENA1",  "PARDCENA2", "NEWCENA2",   "PARDCENA3",
                               "NEWCENA3",  "PARDCENA4", "NEWCENA4",  "PARDCENA5",  "NEWCENA5",
                               "PARDCENA6", "NEWCENA6",  "PARDCENA7", "NEWCENA7",   "PARDCENA8",
                               "NEWCENA8",  "PARDCENA9", "NEWCENA9",  "PARDCENA10", "NEWCENA10"};
const QStringList kKlients{"GNOS",           "ISKLGRUPA",    "ISKLAGENTS",    "VALSTS",    "TELEFONS",
                           "FAKSS",          "MOBTELEFONS",  "ADRESE",        "ADRESE2",   "PASTINDEKS",
                           "FREELICENC",     "ISBANKA",      "KONTS",         "MAKSATAJS", "REGNR",
                           "PVNKODS",        "KLKOMENT",     "LIGNR",         "LIGLIDZ",   "MAXPARADS",
                           "MAXKAVETDIENAS", "KLKOMENTFREE", "ISAPMAKSVEIDS", "UZGLVIETA"};
const std::pair<const char*, const char*> kMainamasAtsauces[] = {{"ISPRGRUPA", "N_PRGRUP"},
                                                                 {"ISPAPILDGRUP1", "N_PAPILDGRUP1"},
                                                                 {"ISPAPILDGRUP2", "N_PAPILDGRUP2"},
                                                                 {"ISPAPILDGRUP3", "N_PAPILDGRUP3"},
                                                                 {"ISKLGRUPA", "N_KLGRUP"},
                                                                 {"ISKLAGENTS", "N_AGENTS"},
                                                                 {"ISBANKA", "N_BANKA"}};

} // namespace

void AtslegasKarte::Atrasts(const QString& tabula, int merkis, const db::Query& avots) {
    if (tabula == QLatin1String("N_KLPREC") && (m_o.mainitPrecesBezCenam || m_o.mainitPrecuCenas)) {
        m_s(Teksts("StatussMainu", "Mainu %1 %2", {tabula, avots.field(u"GNOS").asString()}));
        if (m_o.mainitPrecesBezCenam) Mainit(tabula, merkis, avots, kPrecesBezCenam);
        if (m_o.mainitPrecuCenas) Mainit(tabula, merkis, avots, kPrecesCenas);
    } else if (tabula == QLatin1String("N_KLIENT") && m_o.mainitKlientus) {
        m_s(Teksts("StatussMainu", "Mainu %1 %2", {tabula, avots.field(u"GNOS").asString()}));
        Mainit(tabula, merkis, avots, kKlients);
    }
}

void AtslegasKarte::Mainit(const QString& tabula, int merkis, const db::Query& avots,
                           const QStringList& kolonnas) {
    const QStringList& ir = MerkaKolonnas(tabula);
    QStringList kopa;
    db::Params p;
    for (const QString& c : kolonnas) {
        const int i = avots.fieldIndex(c);
        if (i < 0 || !ir.contains(c)) continue;
        kopa << QStringLiteral("%1 = :%1").arg(c);
        db::Value v = avots.field(i).value();
        // an empty value stays empty: no zero date, no zero limit, no default row in its place
        for (const auto& [kol, uz] : kMainamasAtsauces)
            if (c == QLatin1String(kol) && !v.isNull()) v = JaunaisISN(QLatin1String(uz), v.toInt64());
        p.set(c, v);
    }
    if (kopa.isEmpty()) return;
    p.set(QStringLiteral("ISN"), merkis);
    try {
        db::SaveScope save(m_uz);
        db::Query(
            m_uz,
            QStringLiteral("UPDATE %1 SET %2 WHERE ISN = :ISN").arg(tabula, kopa.join(QStringLiteral(", "))))
            .setParams(p)
            .exec();
        save.commit();
    } catch (const std::exception& e) {
        Parmest(e);
        m_s(QString::fromUtf8(e.what()));
    }
}

void AtslegasKarte::KopetKlasifikatoru(const QString& tabula, const QString& sql) {
    if (sql == QLatin1String("NAV")) return;
    Kopet(tabula, sql.isEmpty() ? QStringLiteral("SELECT * FROM %1 ORDER BY ISN").arg(tabula) : sql, {});
}

void AtslegasKarte::KopetKlasifikatoru(const QString& tabula, const db::Condition& nosacijums) {
    if (nosacijums.isEmpty()) {
        KopetKlasifikatoru(tabula);
        return;
    }
    // the condition may name a column plain or with the table's name; the table is one of the fixed list
    db::ColumnList kolonnas;
    for (const QString& c : TabulasKolonnas(m_no, tabula)) {
        kolonnas.add(c, tabula + QLatin1Char('.') + c);
        kolonnas.add(tabula + QLatin1Char('.') + c, tabula + QLatin1Char('.') + c);
    }
    Kopet(
        tabula,
        QStringLiteral("SELECT %1.* FROM %1 WHERE %2 ORDER BY %1.ISN").arg(tabula, nosacijums.sql(kolonnas)),
        nosacijums.params());
}

void AtslegasKarte::Kopet(const QString& tabula, const QString& sql, const db::Params& p) {
    m_s(tabula);
    try {
        db::Query a(m_no, sql);
        a.setParams(p);
        const QStringList vardi = a.paramNames();
        if (vardi.contains(QLatin1String("DAT_NO"))) a.setParam(u"DAT_NO", m_o.datumsNo);
        if (vardi.contains(QLatin1String("DAT_LIDZ"))) a.setParam(u"DAT_LIDZ", m_o.datumsLidz);
        a.open();
        a.fetchAll();
        a.first();
        int n = 0;
        for (; !a.eof(); a.next()) {
            m_s(tabula + QLatin1Char(' ') + QString::number(++n));
            const qint64 avotaIsn = a.field(u"ISN").asInt64();
            if (m_pari.value(tabula).contains(avotaIsn)) continue;
            const int r = Atrast(tabula, a);
            if (r < 1) {
                PievienotIerakstu(tabula, a);
            } else {
                Atrasts(tabula, r, a);
                Pievienot(tabula, avotaIsn, r);
            }
        }
    } catch (const std::exception& e) {
        Parmest(e);
        // the rest of this table is left; the run goes on with the next one
        m_s(QString::fromUtf8(e.what()));
    }
    if (tabula == QLatin1String("N_PRGRUP")) {
        // a group whose parent the target lacks moves to the top of the tree
        db::SaveScope save(m_uz);
        db::Query(m_uz,
                  QStringLiteral("UPDATE N_PRGRUP G SET ISPARENT = 0 WHERE ISPARENT <> 0 AND NOT EXISTS "
                                 "(SELECT 1 FROM N_PRGRUP P WHERE P.ISN = G.ISPARENT)"))
            .exec();
        save.commit();
    }
}

namespace {

struct DokumentuVeids {
    bool SinhronizacijasOpcijas::*ieslegts;
    const char* galva;
    const char* datums;
    const char* rindas; // nullptr: the header alone
    const char* saite;
    bool klienti;
};
const DokumentuVeids kVeidi[] = {
    {&SinhronizacijasOpcijas::sanemsana, "O_PAVADZ", "DAT_SANEM", "O_PRECE", "ISPAVADZ", true},
    {&SinhronizacijasOpcijas::izrakstisana, "O_PAVOUT", "DATUMS", "O_PRCOUT", "ISPAVOUT", true},
    {&SinhronizacijasOpcijas::atgriezt, "O_ATGPAV", "DATUMS", "O_ATGPRC", "ISATGPAV", true},
    {&SinhronizacijasOpcijas::atlikumi, "O_PRATL_PAV", "DATUMS", "O_PRATL_PRC", "ISPRATLPAV", false},
    {&SinhronizacijasOpcijas::parvietosana, "O_PARPAV", "DATUMS", "O_PARPRC", "ISPARVPAV", false},
    {&SinhronizacijasOpcijas::apmaksas, "O_APMAKS", "APMAKS_DAT", nullptr, nullptr, true},
    {&SinhronizacijasOpcijas::pasutijumi, "O_PASPAV", "DATUMS", "O_PASPRC", "ISPASPAV", true},
    {&SinhronizacijasOpcijas::parcenosana, "O_PARCPV", "DATUMS", "O_PARCPR", "ISPARCPV", false},
};

} // namespace

QString KlasifikatoruAtlasesSQL(const QString& tabula, const SinhronizacijasOpcijas& o) {
    QStringList nosacijumi;
    const bool klienti = tabula == QLatin1String("N_KLIENT");
    for (const DokumentuVeids& v : kVeidi) {
        if (!(o.*v.ieslegts)) continue;
        const QString galva = QLatin1String(v.galva), datums = QLatin1String(v.datums);
        const QString perioda = QStringLiteral("%1.%2 BETWEEN :DAT_NO AND :DAT_LIDZ").arg(galva, datums);
        if (klienti) {
            if (v.klienti)
                nosacijumi << QStringLiteral("N_KLIENT.ISN IN (SELECT %1.ISKLIENT FROM %1 WHERE %2)")
                                  .arg(galva, perioda);
            continue;
        }
        if (!v.rindas) continue;
        const QString rindas = QLatin1String(v.rindas), saite = QLatin1String(v.saite);
        const QString preces = QStringLiteral("SELECT %1.ISPRECE FROM %1 JOIN %2 ON %1.%3 = %2.ISN WHERE %4")
                                   .arg(rindas, galva, saite, perioda);
        if (tabula == QLatin1String("N_PRGRUP"))
            nosacijumi << QStringLiteral(
                              "N_PRGRUP.ISN IN (SELECT K.ISPRGRUPA FROM N_KLPREC K WHERE K.ISN IN (%1))")
                              .arg(preces);
        else
            nosacijumi << QStringLiteral("N_KLPREC.ISN IN (%1)").arg(preces);
    }
    if (nosacijumi.isEmpty() && klienti) return QStringLiteral("NAV");
    QString sql = QStringLiteral("SELECT %1.* FROM %1").arg(tabula);
    if (!nosacijumi.isEmpty()) sql += QStringLiteral(" WHERE ") + nosacijumi.join(QStringLiteral(" OR "));
    return sql + QStringLiteral(" ORDER BY ") + tabula + QStringLiteral(".ISN");
}

namespace {

// A document kind: its header and line tables, the period and identity columns, the references its
// header maps and how its lines come over.
struct DokumentuTabula {
    const char* galva;
    const char* periods;
    const char* identitatesDatums;
    const char* numurs;
    QStringList identitate; // reference columns of the identity, through N_KLIENT or N_DEPART
    QStringList atsauces;   // every header reference the copy maps
    QStringList summa;      // a present document must also have the same total of these; none: no test
    bool apstiprinasana;    // the approval filter applies
    const char* rindas;
    const char* saite;
    QStringList rinduKolonnas; // the line columns that come over; empty: every column both have
    bool sertifikats;          // a copied line's certificate is the default one
};

const DokumentuTabula& Tabula(const QString& galva) {
    static const QStringList kopsumma{QStringLiteral("KOPSUMMA")};
    static const std::vector<DokumentuTabula> t = {
        {"O_PAVADZ",
         "DAT_PAVADZ",
         "DAT_SANEM",
         "NR_PAVADZ",
         {"ISKLIENT", "ISNODALA"},
         {"ISKLIENT", "ISNODALA", "ISAGENTS"},
         kopsumma,
         true,
         "O_PRECE",
         "ISPAVADZ",
         {"ISPRECE", "VALUTA", "VAL_KURSS", "CENA", "DAUDZUMS", "NODOKLIS", "ATLAIDE", "PARD_CENA",
          "DERIGS_ST", "IEVKODS"},
         false},
        // a sales waybill is the firm's own numbered document: its date, series and number name it,
        // whatever its client has since become (a merge in either database)
        {"O_PAVOUT",
         "DATUMS",
         "DATUMS",
         "NR_PAVADZ",
         {"ISNODALA"},
         {"ISKLIENT", "ISNODALA", "ISAGENTS", "ISMASINA"},
         kopsumma,
         true,
         "O_PRCOUT",
         "ISPAVOUT",
         {"ISPRECE", "CENA", "DAUDZUMS", "NODOKLIS", "PIECENOJ", "IEP_CENA"},
         false},
        {"O_PRATL_PAV",
         "DATUMS",
         "DATUMS",
         "NR_PAVADZ",
         {"ISNODALA"},
         {"ISNODALA"},
         {},
         false,
         "O_PRATL_PRC",
         "ISPRATLPAV",
         {"ISPRECE", "ISSERTIF", "DAUDZUMS", "PARD_CENA", "IEP_CENA", "IEVKODS"},
         true},
        {"O_PARPAV",
         "DATUMS",
         "DATUMS",
         "NR_PAVADZ",
         {"ISNODALANO", "ISNODALAUZ"},
         {"ISNODALANO", "ISNODALAUZ"},
         kopsumma,
         true,
         "O_PARPRC",
         "ISPARVPAV",
         {},
         true},
        {"O_ATGPAV",
         "DATUMS",
         "DATUMS",
         "NR_PAVADZ",
         {"ISKLIENT", "ISNODALA"},
         {"ISKLIENT", "ISNODALA", "ISAGENTS"},
         kopsumma,
         true,
         "O_ATGPRC",
         "ISATGPAV",
         {},
         true},
        {"O_APMAKS",
         "APMAKS_DAT",
         "APMAKS_DAT",
         "APMAKS_DOK",
         {"ISKLIENT", "ISNODALA"},
         {"ISKLIENT", "ISNODALA", "ISAGENTS"},
         {"APMAKS_SUM", "PARPALIKUM"},
         true,
         "O_APMPAV",
         "ISAPMAKS",
         {},
         false},
        {"O_PASPAV",
         "DATUMS",
         "DATUMS",
         "NR_PAVADZ",
         {"ISKLIENT", "ISNODALA"},
         {"ISKLIENT", "ISNODALA", "ISAGENTS"},
         kopsumma,
         true,
         "O_PASPRC",
         "ISPASPAV",
         {},
         true},
        {"O_PARCPV",
         "DATUMS",
         "DATUMS",
         "NR_PAVADZ",
         {"ISNODALA"},
         {"ISNODALA"},
         {},
         false,
         "O_PARCPR",
         "ISPARCPV",
         {},
         true},
    };
    for (const DokumentuTabula& d : t)
        if (galva == QLatin1String(d.galva)) return d;
    throw core::Error(QStringLiteral("Nezināms dokumentu veids: ") + galva);
}

QString AtsaucesTabula(const QString& kolonna) {
    if (kolonna == QLatin1String("ISKLIENT")) return QStringLiteral("N_KLIENT");
    if (kolonna == QLatin1String("ISAGENTS")) return QStringLiteral("N_AGENTS");
    if (kolonna == QLatin1String("ISMASINA")) return QStringLiteral("N_MASINA");
    if (kolonna == QLatin1String("ISPRECE")) return QStringLiteral("N_KLPREC");
    return QStringLiteral("N_DEPART");
}

// What a copied allocation settles, in the target: a supplier's payment a receiving waybill, a buyer's
// a sales waybill, an order allocation the order of the same identity, "*******" the payment's client;
// 0 when the target lacks it.
qint64 Apmaksatais(db::Connection& uz, db::Transaction& tr, db::Connection& no, const db::Query& maksajums,
                   const db::Query& sadale, const db::Value& klients) {
    const QString nr = sadale.field(u"NR_PAVADZ").asString();
    if (sadale.fieldIndex(u"PASUTIJUMS") >= 0 &&
        sadale.field(u"PASUTIJUMS").asString() == QLatin1String("T")) {
        db::Query p(no, QStringLiteral("SELECT DATUMS, NR_PAVADZ FROM O_PASPAV WHERE ISN = :ISN"));
        p.setParam(u"ISN", sadale.field(u"ISPAVADZ").asInt64());
        p.open();
        if (p.eof()) return 0;
        return db::scalar<qint64>(
            uz,
            QStringLiteral("SELECT FIRST 1 ISN FROM O_PASPAV WHERE DATUMS = :D AND NR_PAVADZ = :NR "
                           "AND ISKLIENT = :K ORDER BY ISN + 0"),
            {{QStringLiteral("D"), p.field(0).value()},
             {QStringLiteral("NR"), p.field(1).asString()},
             {QStringLiteral("K"), klients}},
            0, &tr);
    }
    if (maksajums.field(u"SANEM_IZR").asInt() != 1 && nr == QLatin1String("*******"))
        return klients.toInt64();
    const bool piegadatajam = maksajums.field(u"SANEM_IZR").asInt() == 1;
    return db::scalar<qint64>(
        uz,
        QStringLiteral(
            "SELECT FIRST 1 ISN FROM %1 WHERE %2 = :D AND NR_PAVADZ = :NR AND ISKLIENT = :K ORDER BY ISN + 0")
            .arg(piegadatajam ? QStringLiteral("O_PAVADZ") : QStringLiteral("O_PAVOUT"),
                 piegadatajam ? QStringLiteral("DAT_SANEM") : QStringLiteral("DATUMS")),
        {{QStringLiteral("D"), sadale.field(u"DAT_PAVADZ").value()},
         {QStringLiteral("NR"), nr},
         {QStringLiteral("K"), klients}},
        0, &tr);
}

} // namespace

bool TikaiSutisana(const Lietotajs& l) {
    return IrTiesibas(l, RakstitajaTiesibasPec(RakstitajaVeids::Sinhronizacija).kods, 0) &&
           IrTiesibas(l, QStringLiteral("98"), 0);
}

bool VarSinhronizet(const Lietotajs& l, int pievVeids) {
    return TikaiSutisana(l) ||
           (VarRakstit(l, RakstitajaVeids::Sinhronizacija, Darbiba::Labot) &&
            (pievVeids != 1 || VarRakstit(l, RakstitajaVeids::Sinhronizacija, Darbiba::Dzest)));
}

namespace {

// VarSinhronizet's refusal, thrown before the first write.
void prasitSinhronizet(const Lietotajs& l, int pievVeids) {
    if (TikaiSutisana(l)) return;
    PrasitTiesibas(l, RakstitajaVeids::Sinhronizacija, Darbiba::Labot);
    if (pievVeids == 1) PrasitTiesibas(l, RakstitajaVeids::Sinhronizacija, Darbiba::Dzest);
}

} // namespace

bool IrAtlasitiIeraksti(const TAtlasesRezultati& a) {
    for (const db::Condition* c : {&a.PrGrupaWhere, &a.PapGrupa1Where, &a.PapGrupa2Where, &a.PapGrupa3Where,
                                   &a.PreceIsnWhere, &a.KlientsIsnWhere, &a.AgentsKlientsWhere})
        if (!c->isEmpty()) return true;
    return false;
}

bool KopetDokumentus(AtslegasKarte& k, db::Connection& no, db::Connection& uz, const Lietotajs& l,
                     const QString& galva, const SinhronizacijasOpcijas& o, const StatusaRinda& s,
                     const SaglabatJautajums& jautat, int virziens) {
    // asked outside the kind's guard: a refusal ends the run, it is no failure of one kind
    prasitSinhronizet(l, o.pievVeids);
    const DokumentuTabula& d = Tabula(galva);
    const QString rindas = QLatin1String(d.rindas), saite = QLatin1String(d.saite);
    const QString idDatums = QLatin1String(d.identitatesDatums), numurs = QLatin1String(d.numurs);
    s(galva);
    // the kind's own transaction: its documents are kept or left out together
    std::unique_ptr<db::Transaction> tr = uz.newTransaction();
    int dokumenti = 0, nenoteikti = 0;
    // the source's documents dated before the target's reduction day, left out
    int pirmsAttirisanas = 0;
    // the goods whose stock the kind's documents move, replaced or added
    QSet<int> preces;
    const bool kustina = galva == QLatin1String("O_PAVADZ") || galva == QLatin1String("O_PAVOUT") ||
                         galva == QLatin1String("O_PRATL_PAV") || galva == QLatin1String("O_PARPAV") ||
                         galva == QLatin1String("O_ATGPAV");
    try {
        // a target reduced to a day holds what its documents before it did in its opening balances,
        // dated that day: a copy of one of them would count it twice
        const QDate attirits = AttirisanasDiena(uz);
        db::SaveScope veids(*tr);
        QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 BETWEEN :DAT_NO AND :DAT_LIDZ")
                          .arg(galva, QLatin1String(d.periods));
        if (d.apstiprinasana && o.apstiprinats == 1) sql += QStringLiteral(" AND NELEGALIZ <> 'T'");
        if (d.apstiprinasana && o.apstiprinats == 2) sql += QStringLiteral(" AND NELEGALIZ = 'T'");
        // sending: the chosen departments' documents alone, a transfer when either end is chosen
        db::Params nodalas;
        if (virziens == 2) {
            const QString h = galva + QLatin1Char('.');
            if (galva == QLatin1String("O_PARPAV")) {
                const TAtlasesRezultati& n = o.atlase;
                if (!n.NodalaUzWhere.isEmpty() || !n.NodalaNoWhere.isEmpty()) {
                    const db::ColumnList uzKol{QStringLiteral("ISNODALAUZ")},
                        noKol{QStringLiteral("ISNODALANO")};
                    QStringList puses;
                    if (!n.NodalaUzWhere.isEmpty()) puses << n.NodalaUzWhere.sql(uzKol, QStringLiteral("NU"));
                    if (!n.NodalaNoWhere.isEmpty()) puses << n.NodalaNoWhere.sql(noKol, QStringLiteral("NN"));
                    sql += QStringLiteral(" AND (") + puses.join(QStringLiteral(" OR ")) + QLatin1Char(')');
                    for (const db::Params& p : {n.NodalaUzWhere.params(QStringLiteral("NU")),
                                                n.NodalaNoWhere.params(QStringLiteral("NN"))})
                        for (const auto& [v, x] : p.items())
                            nodalas.set(v, x);
                }
            } else if (!o.atlase.NodalaWhere.isEmpty()) {
                sql += o.atlase.NodalaWhere.andSql(
                    db::ColumnList().add(QStringLiteral("ISNODALA"), h + QStringLiteral("ISNODALA")),
                    QStringLiteral("NA"));
                nodalas = o.atlase.NodalaWhere.params(QStringLiteral("NA"));
            }
        }
        RinduIevietosana galvas(k, uz, tr.get(), galva), rinduIev(k, uz, tr.get(), rindas, d.rinduKolonnas),
            sadales(k, uz, tr.get(), QStringLiteral("O_ATGSADAL"));
        // the lines of a document, read by one statement prepared once, and the period's headers; in the
        // source's order, the few rows the document's or the date's index finds sorted ("ISN + 0"): ordered
        // by the key itself the engine walks the table's whole key index instead, once per document, the
        // millions of lines of a large firm's sales for each sale copied
        db::Query r(no,
                    QStringLiteral("SELECT * FROM %1 WHERE %2 = :ISN ORDER BY ISN + 0").arg(rindas, saite));
        const int rIsn = r.paramIndex(u"ISN");
        db::Query a(no, sql + QStringLiteral(" ORDER BY ISN + 0"));
        a.setParams(nodalas);
        a.setParam(u"DAT_NO", o.datumsNo);
        a.setParam(u"DAT_LIDZ", o.datumsLidz);
        a.open();
        a.fetchAll();
        a.first();
        for (; !a.eof(); a.next()) {
            if (attirits.isValid() && a.field(idDatums).asDate() < attirits) {
                ++pirmsAttirisanas;
                continue;
            }
            s(galva + QLatin1Char(' ') + QString::number(++dokumenti) + QLatin1Char(' ') +
              a.field(idDatums).asDate().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
              a.field(numurs).asString());
            // the identity in the target's keys
            QString kur = QStringLiteral("%1 = :DATUMS AND %2 = :NUMURS").arg(idDatums, numurs);
            db::Params id{{QStringLiteral("DATUMS"), a.field(idDatums).value()},
                          {QStringLiteral("NUMURS"), a.field(numurs).asString()}};
            QHash<QString, db::Value> galvasVertibas;
            // a department, agent or vehicle the source names but the map could not resolve
            int neatrisinati = 0;
            for (const QString& c : d.atsauces)
                if (a.fieldIndex(c) >= 0) {
                    const qint64 avota = a.field(c).asInt64();
                    const int merka = k.JaunaisISN(AtsaucesTabula(c), avota);
                    galvasVertibas.insert(c, merka);
                    if (c != QLatin1String("ISKLIENT") && avota > 1 && merka == 1) ++neatrisinati;
                }
            for (const QString& c : d.identitate) {
                kur += QStringLiteral(" AND %1 = :%1").arg(c);
                id.set(c, galvasVertibas.value(c));
            }
            const bool arSeriju = a.fieldIndex(u"PZ_SERIJA") >= 0 &&
                                  k.MerkaKolonnas(galva).contains(QLatin1String("PZ_SERIJA"));
            if (galva == QLatin1String("O_PAVOUT") && arSeriju) {
                kur += QStringLiteral(" AND COALESCE(PZ_SERIJA, '') = :SERIJA");
                id.set(QStringLiteral("SERIJA"), a.field(u"PZ_SERIJA").asString());
            }
            // a present document found without its client is the same one only with the same client
            const bool klientsArpus = !d.identitate.contains(QLatin1String("ISKLIENT")) &&
                                      galvasVertibas.contains(QStringLiteral("ISKLIENT"));
            std::vector<qint64> veci;
            bool vienads = false, aizsargats = false;
            {
                // a kind without a total or a blocking flag has them as constants
                const QStringList& kol = k.MerkaKolonnas(galva);
                QStringList saskaitamie;
                double avotaSumma = 0;
                for (const QString& c : d.summa)
                    if (kol.contains(c) && a.fieldIndex(c) >= 0) {
                        saskaitamie << QStringLiteral("COALESCE(%1, 0)").arg(c);
                        avotaSumma += a.field(c).asDouble();
                    }
                const QString summa =
                    saskaitamie.isEmpty() ? QStringLiteral("0") : saskaitamie.join(QLatin1Char('+'));
                const QString blok =
                    kol.contains(QLatin1String("PZ_BLOK")) ? QStringLiteral("PZ_BLOK") : QStringLiteral("''");
                db::Query t(uz,
                            QStringLiteral("SELECT ISN, %1, %2, %3 FROM %4 WHERE %5 ORDER BY ISN + 0")
                                .arg(summa, blok,
                                     klientsArpus ? QStringLiteral("ISKLIENT") : QStringLiteral("0"), galva,
                                     kur),
                            tr.get());
                t.setParams(id);
                for (t.open(); !t.eof(); t.next()) {
                    if (veci.empty())
                        vienads =
                            (saskaitamie.isEmpty() || core::sameMoney(t.field(1).asDouble(), avotaSumma)) &&
                            (!klientsArpus || t.field(3).asInt64() ==
                                                  galvasVertibas.value(QStringLiteral("ISKLIENT")).toInt64());
                    veci.push_back(t.field(0).asInt64());
                    aizsargats = aizsargats || t.field(2).asString() == QLatin1String("T");
                }
            }
            if (!veci.empty() && vienads && o.pievVeids == 0) continue;
            if (!veci.empty()) {
                const bool bloketa =
                    db::scalar<int>(
                        uz,
                        QStringLiteral("SELECT COUNT(*) FROM O_DIENAS WHERE ISN >= 1 AND FLAG = 'T' AND "
                                       "CAST(DATUMS AS DATE) = CAST(:D AS DATE)"),
                        {{QStringLiteral("D"), a.field(idDatums).value()}}, 0, tr.get()) > 0;
                if (bloketa || aizsargats) {
                    s(TranslateLine(
                        QStringLiteral("Sinhronizacija"), QStringLiteral("KopetDokumentus1"),
                        QStringLiteral("%1 %2 netiek aizvietots: diena bloķēta vai dokuments aizsargāts"),
                        {galva, a.field(numurs).asString()}));
                    continue;
                }
            }
            db::SaveScope dokuments(*tr, db::SaveScope::Part);
            for (qint64 vecais : veci) {
                if (kustina) {
                    db::Query v(
                        uz,
                        QStringLiteral("SELECT DISTINCT ISPRECE FROM %1 WHERE %2 = :ISN").arg(rindas, saite),
                        tr.get());
                    v.setParam(u"ISN", vecais);
                    for (v.open(); !v.eof(); v.next())
                        preces.insert(v.field(0).asInt());
                }
                db::Query(uz, QStringLiteral("DELETE FROM %1 WHERE %2 = :ISN").arg(rindas, saite), tr.get())
                    .setParam(u"ISN", vecais)
                    .exec();
                if (galva == QLatin1String("O_ATGPAV"))
                    db::Query(uz, QStringLiteral("DELETE FROM O_ATGSADAL WHERE ISATGPAV = :ISN"), tr.get())
                        .setParam(u"ISN", vecais)
                        .exec();
                db::Query(uz, QStringLiteral("DELETE FROM %1 WHERE ISN = :ISN").arg(galva), tr.get())
                    .setParam(u"ISN", vecais)
                    .exec();
            }
            if (galvasVertibas.value(QStringLiteral("ISKLIENT"), db::Value(0)).toInt() == 1) ++nenoteikti;
            nenoteikti += neatrisinati;
            const qint64 jauns = galvas(a, galvasVertibas);
            // what pointed to a replaced waybill or order points to its copy
            const auto parsaistit = [&](const QString& sql, const db::Params& p) {
                db::Query q(uz, sql, tr.get());
                q.setParams(p);
                q.exec();
            };
            for (qint64 vecais : veci) {
                const db::Params p{{QStringLiteral("J"), jauns}, {QStringLiteral("V"), vecais}};
                if (galva == QLatin1String("O_PAVADZ") || galva == QLatin1String("O_PAVOUT")) {
                    const QString piegadatajs =
                        galva == QLatin1String("O_PAVADZ") ? QStringLiteral("=") : QStringLiteral("<>");
                    parsaistit(
                        QStringLiteral(
                            "UPDATE O_APMPAV SET ISPAVADZ = :J WHERE ISPAVADZ = :V AND NR_PAVADZ <> "
                            "'*******' AND COALESCE(PASUTIJUMS, '') <> 'T' AND ISAPMAKS IN (SELECT ISN "
                            "FROM O_APMAKS WHERE COALESCE(SANEM_IZR, 0) %1 1)")
                            .arg(piegadatajs),
                        p);
                    parsaistit(QStringLiteral(
                                   "UPDATE O_ATGSADAL SET ISPAVADZ = :J WHERE ISPAVADZ = :V AND ISATGPAV IN "
                                   "(SELECT ISN FROM O_ATGPAV WHERE COALESCE(FROM_WHAT, 0) %1 1)")
                                   .arg(piegadatajs),
                               p);
                } else if (galva == QLatin1String("O_PASPAV")) {
                    parsaistit(
                        QStringLiteral(
                            "UPDATE O_APMPAV SET ISPAVADZ = :J WHERE ISPAVADZ = :V AND PASUTIJUMS = 'T'"),
                        p);
                }
            }
            if (galva == QLatin1String("O_PASPAV"))
                for (qint64 sadale : k.GaidaPasutijumu.take(a.field(u"ISN").asInt64()))
                    parsaistit(QStringLiteral("UPDATE O_APMPAV SET ISPAVADZ = :J WHERE ISN = :V"),
                               {{QStringLiteral("J"), jauns}, {QStringLiteral("V"), sadale}});
            r.setParam(rIsn, a.field(u"ISN").asInt64());
            r.open();
            r.fetchAll();
            r.first();
            const int rPrece = r.fieldIndex(u"ISPRECE"), rKurss = r.fieldIndex(u"VAL_KURSS");
            for (; !r.eof(); r.next()) {
                QHash<QString, db::Value> v;
                v.insert(saite, jauns);
                if (galva == QLatin1String("O_APMAKS")) {
                    const qint64 kam =
                        Apmaksatais(uz, *tr, no, a, r, galvasVertibas.value(QStringLiteral("ISKLIENT")));
                    v.insert(QStringLiteral("ISPAVADZ"), kam);
                    const qint64 sadale = rinduIev(r, v);
                    if (kam == 0 && r.fieldIndex(u"PASUTIJUMS") >= 0 &&
                        r.field(u"PASUTIJUMS").asString() == QLatin1String("T"))
                        k.GaidaPasutijumu[r.field(u"ISPAVADZ").asInt64()] << sadale;
                    continue;
                }
                const int prece = k.JaunaisISN(QStringLiteral("N_KLPREC"), r.field(rPrece).asInt64());
                v.insert(QStringLiteral("ISPRECE"), prece);
                preces.insert(prece);
                if (prece == 1) ++nenoteikti;
                if (d.sertifikats) v.insert(QStringLiteral("ISSERTIF"), 1);
                if (rKurss >= 0 && galva == QLatin1String("O_PAVADZ") && r.field(rKurss).asDouble() == 0)
                    v.insert(QStringLiteral("VAL_KURSS"), 1.0);
                rinduIev(r, v);
            }
            if (galva == QLatin1String("O_ATGPAV")) {
                // the split rows name their waybills by date and number among the return's client's
                const QString pz = a.field(u"FROM_WHAT").asInt() == 1 ? QStringLiteral("O_PAVADZ")
                                                                      : QStringLiteral("O_PAVOUT");
                const QString pzDatums =
                    pz == QLatin1String("O_PAVADZ") ? QStringLiteral("DAT_SANEM") : QStringLiteral("DATUMS");
                db::Query sd(
                    no, QStringLiteral("SELECT * FROM O_ATGSADAL WHERE ISATGPAV = :ISN ORDER BY ISN + 0"));
                sd.setParam(u"ISN", a.field(u"ISN").asInt64());
                sd.open();
                sd.fetchAll();
                sd.first();
                for (; !sd.eof(); sd.next()) {
                    const int pavadzime = db::scalar<int>(
                        uz,
                        QStringLiteral(
                            "SELECT FIRST 1 ISN FROM %1 WHERE %2 = :D AND NR_PAVADZ = :NR AND ISKLIENT = :K "
                            "AND ISNODALA = :N ORDER BY ISN + 0")
                            .arg(pz, pzDatums),
                        {{QStringLiteral("D"), sd.field(u"DATUMS").value()},
                         {QStringLiteral("NR"), sd.field(u"NR_PAVADZ").asString()},
                         {QStringLiteral("K"), galvasVertibas.value(QStringLiteral("ISKLIENT"))},
                         {QStringLiteral("N"), galvasVertibas.value(QStringLiteral("ISNODALA"))}},
                        0, tr.get());
                    sadales(sd,
                            {{QStringLiteral("ISATGPAV"), jauns}, {QStringLiteral("ISPAVADZ"), pavadzime}});
                }
            }
            dokuments.commit();
        }
        if (pirmsAttirisanas > 0)
            s(TranslateLine(
                QStringLiteral("Sinhronizacija"), QStringLiteral("KopetDokumentus4"),
                QStringLiteral("%1: nav kopēti dokumenti, kas datēti pirms %2: %3. Datu bāze, kurā "
                               "liek datus, attīrīta uz %2, un šo dokumentu atlikumi jau ir tās "
                               "sākuma atlikumos."),
                {galva, attirits.toString(QStringLiteral("dd.MM.yyyy")), QString::number(pirmsAttirisanas)}));
        if (nenoteikti > 0) {
            const bool saglabat = jautat ? jautat(nenoteikti) : true;
            if (!saglabat) {
                veids.rollback();
                return false;
            }
        }
        if (kustina && !preces.isEmpty()) {
            s(TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("KopetDokumentus2"),
                            QStringLiteral("Pārrēķinu tekošos atlikumus...")));
            // the moved goods' rows only, a thousand goods a recount with a status line after each: the
            // clerk sees the run go on and can stop it between them
            std::vector<int> visas(preces.cbegin(), preces.cend());
            std::sort(visas.begin(), visas.end());
            constexpr size_t kVienaReize = 1000;
            for (size_t n = 0; n < visas.size(); n += kVienaReize) {
                const size_t lidz = std::min(visas.size(), n + kVienaReize);
                TekAtlikumiNoKustibam(uz, *tr, std::vector<int>(visas.begin() + n, visas.begin() + lidz));
                s(QStringLiteral("%1 %2/%3").arg(galva).arg(lidz).arg(visas.size()));
            }
        }
        veids.commit();
        return true;
    } catch (const std::exception& e) {
        Parmest(e);
        // a refused statement (a row another workstation holds, a constraint) leaves the kind out; a
        // held row is said as what it is and what to do, not as the engine's text
        if (const auto* de = dynamic_cast<const db::Error*>(&e); de && de->isLockConflict())
            s(TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("KopetDokumentus3"),
                            QStringLiteral("%1 netiek kopēti: cita darba vieta pašlaik maina šos dokumentus. "
                                           "Mēģiniet vēlreiz, kad tā beigs."),
                            {galva}));
        else
            s(QString::fromUtf8(e.what()));
        return false;
    }
}

bool KopetSpecCenas(AtslegasKarte& k, db::Connection& no, db::Connection& uz, const Lietotajs& l,
                    const SinhronizacijasOpcijas& o, const StatusaRinda& s, const SaglabatJautajums& jautat) {
    prasitSinhronizet(l, o.pievVeids);
    s(QStringLiteral("O_SPECCENAS"));
    std::unique_ptr<db::Transaction> tr = uz.newTransaction();
    int n = 0, nenoteikti = 0;
    try {
        db::SaveScope veids(*tr);
        RinduIevietosana ievietot(k, uz, tr.get(), QStringLiteral("O_SPECCENAS"));
        db::Query a(no, QStringLiteral("SELECT * FROM O_SPECCENAS ORDER BY ISN"));
        a.open();
        a.fetchAll();
        a.first();
        // a special price is told apart as the goods card tells it: goods, client or department, kind,
        // price number and validity; the rows of one identity come over together
        const QString kur = QStringLiteral(
            "ISPRECE = :ISPRECE AND ISKLIENT = :ISKLIENT AND COALESCE(KLIENTNODALAFLAG, 0) = :KNF AND "
            "COALESCE(FLAG, 0) = :FLAG AND COALESCE(CENAS_NR, 0) = :CENAS_NR AND "
            "COALESCE(DAT_NO, CAST('30.12.1899' AS TIMESTAMP)) = :DAT_NO AND "
            "COALESCE(DAT_LIDZ, CAST('30.12.1899' AS TIMESTAMP)) = :DAT_LIDZ");
        QSet<QString> apstradatas, izlaistas;
        for (; !a.eof(); a.next()) {
            s(QStringLiteral("O_SPECCENAS ") + QString::number(++n));
            const bool nodala = a.field(u"KLIENTNODALAFLAG").asInt() == 2;
            const int klients = k.JaunaisISN(nodala ? QStringLiteral("N_DEPART") : QStringLiteral("N_KLIENT"),
                                             a.field(u"ISKLIENT").asInt64());
            const int prece = k.JaunaisISN(QStringLiteral("N_KLPREC"), a.field(u"ISPRECE").asInt64());
            const db::Params id{{QStringLiteral("ISPRECE"), prece},
                                {QStringLiteral("ISKLIENT"), klients},
                                {QStringLiteral("KNF"), a.field(u"KLIENTNODALAFLAG").asInt()},
                                {QStringLiteral("FLAG"), a.field(u"FLAG").asInt()},
                                {QStringLiteral("CENAS_NR"), a.field(u"CENAS_NR").asInt()},
                                {QStringLiteral("DAT_NO"), a.field(u"DAT_NO").asDateTime()},
                                {QStringLiteral("DAT_LIDZ"), a.field(u"DAT_LIDZ").asDateTime()}};
            QStringList atslega;
            for (const auto& [nos, v] : id.items())
                atslega << v.toString();
            const QString identitate = atslega.join(QLatin1Char('|'));
            if (izlaistas.contains(identitate)) continue;
            if (!apstradatas.contains(identitate)) {
                apstradatas.insert(identitate);
                if (o.pievVeids == 0 &&
                    db::scalar<int>(uz, QStringLiteral("SELECT COUNT(*) FROM O_SPECCENAS WHERE ") + kur, id,
                                    0, tr.get()) > 0) {
                    izlaistas.insert(identitate);
                    continue;
                }
                db::Query(uz, QStringLiteral("DELETE FROM O_SPECCENAS WHERE ") + kur, tr.get())
                    .setParams(id)
                    .exec();
            }
            if (!nodala && klients == 1) ++nenoteikti;
            ievietot(a, {{QStringLiteral("ISKLIENT"), klients}, {QStringLiteral("ISPRECE"), prece}});
        }
        if (nenoteikti > 0 && jautat && !jautat(nenoteikti)) {
            veids.rollback();
            return false;
        }
        veids.commit();
        return true;
    } catch (const std::exception& e) {
        Parmest(e);
        s(QString::fromUtf8(e.what()));
        return false;
    }
}

void SinhronizetPasu(db::Connection& no, db::Connection& uz, const Lietotajs& l,
                     const SinhronizacijasOpcijas& o, const StatusaRinda& s, const SaglabatJautajums& jautat,
                     int virziens) {
    // the classifiers the pass copies first are written under the same right as its documents
    prasitSinhronizet(l, o.pievVeids);
    // a source whose data reduction is unfinished, stopped or killed, holds its carried opening lines
    // beside the older documents they were carried from: a pass from it would copy both into the target,
    // so it is refused as a pass into such a firm is, before the target is touched
    if (const QStringList n = NepabeigtieDarbi(no, DarbaVeidi::DatuAttirisana); !n.isEmpty())
        throw DarbsAiznemts(NepabeigtaAttirisanaTeksts(n.first()));
    DarbaSledzene slegs(uz, o.lietotajs, DarbaVeidi::Sinhronizacija, QStringLiteral("Datu sinhronizācija"),
                        true);
    // the fold of the stock sums the kinds' saves write reports as the kinds do: its lines are the status
    // lines, where the clerk sees it go on and a stop is heard (the kinds are kept by then; what is left
    // unfolded the saves fold as they come)
    struct Statuss : ui::IProgress {
        const StatusaRinda& s;
        explicit Statuss(const StatusaRinda& r) : s(r) {}
        void setRange(int) override {}
        void step(int) override {}
        void line(const QString& t, bool) override {
            if (s) s(t);
        }
    } statuss(s);
    KustibuSummasSalocitVelak velak(uz);
    AtslegasKarte k(no, uz, o, s);
    if (o.tikaiAtlasitie) {
        // the chosen rows alone, each with what it refers to; no documents
        const TAtlasesRezultati& a = o.atlase;
        if (!a.NodalaIsnWhere.isEmpty()) k.KopetKlasifikatoru(QStringLiteral("N_DEPART"), a.NodalaIsnWhere);
        if (!a.PrGrupaIsnWhere.isEmpty() || !a.PapGrupa1Where.isEmpty() || !a.PapGrupa2Where.isEmpty() ||
            !a.PapGrupa3Where.isEmpty() || !a.PreceIsnWhere.isEmpty()) {
            k.KopetKlasifikatoru(QStringLiteral("N_PRGRUP"), a.PrGrupaIsnWhere);
            for (const char* t : {"N_PAPILDGRUP1", "N_PAPILDGRUP2", "N_PAPILDGRUP3"})
                k.KopetKlasifikatoru(QLatin1String(t));
            db::Condition preces;
            for (const db::Condition* c :
                 {&a.PrGrupaWhere, &a.PapGrupa1Where, &a.PapGrupa2Where, &a.PapGrupa3Where, &a.PreceIsnWhere})
                preces.add(*c);
            k.KopetKlasifikatoru(QStringLiteral("N_KLPREC"), preces);
        }
        if (!a.KlientsIsnWhere.isEmpty() || !a.AgentsKlientsWhere.isEmpty()) {
            db::Condition klienti;
            klienti.add(a.KlientsIsnWhere).add(a.AgentsKlientsWhere);
            k.KopetKlasifikatoru(QStringLiteral("N_KLIENT"), klienti);
        }
        return;
    }
    if (o.klienti) k.KopetKlasifikatoru(QStringLiteral("N_BANKA"));
    if (o.agenti) k.KopetKlasifikatoru(QStringLiteral("N_AGENTS"));
    if (o.nodalas) k.KopetKlasifikatoru(QStringLiteral("N_DEPART"));
    if (o.klienti) k.KopetKlasifikatoru(QStringLiteral("N_KLGRUP"));
    k.KopetKlasifikatoru(QStringLiteral("N_PRGRUP"),
                         o.zovade ? QString() : KlasifikatoruAtlasesSQL(QStringLiteral("N_PRGRUP"), o));
    for (const char* t : {"N_PAPILDGRUP1", "N_PAPILDGRUP2", "N_PAPILDGRUP3"})
        k.KopetKlasifikatoru(QLatin1String(t));
    if (o.klienti || o.mainitKlientus)
        k.KopetKlasifikatoru(QStringLiteral("N_KLIENT"),
                             o.klienti ? QString() : KlasifikatoruAtlasesSQL(QStringLiteral("N_KLIENT"), o));
    if (o.zovade || o.mainitPrecesBezCenam || o.mainitPrecuCenas)
        k.KopetKlasifikatoru(QStringLiteral("N_KLPREC"),
                             o.zovade ? QString() : KlasifikatoruAtlasesSQL(QStringLiteral("N_KLPREC"), o));
    const std::pair<bool, const char*> veidi[] = {{o.sanemsana, "O_PAVADZ"},   {o.izrakstisana, "O_PAVOUT"},
                                                  {o.atlikumi, "O_PRATL_PAV"}, {o.parvietosana, "O_PARPAV"},
                                                  {o.atgriezt, "O_ATGPAV"},    {o.apmaksas, "O_APMAKS"},
                                                  {o.pasutijumi, "O_PASPAV"},  {o.parcenosana, "O_PARCPV"}};
    for (const auto& [ieslegts, galva] : veidi)
        if (ieslegts) KopetDokumentus(k, no, uz, l, QLatin1String(galva), o, s, jautat, virziens);
    if (o.specCenas) KopetSpecCenas(k, no, uz, l, o, s, jautat);
    // once, at the pass's end: a fold walks every key of the sums, so one after each kind would walk them
    // once per kind
    velak.salocit(std::nullopt, &statuss);
}

int ProcessSagatavo(const KatalogaIeraksts& k, const db::ConnectParams& veidne, const Lietotajs& l,
                    const SinhronizacijasOpcijas& o, const StatusaRinda& s, const SaglabatJautajums& jautat) {
    const QString darba = veidne.database;
    std::vector<int> virzieni;
    if (o.apmainasVeids == 0 || o.apmainasVeids == 2) virzieni.push_back(1);
    if (o.apmainasVeids == 1 || o.apmainasVeids == 2) virzieni.push_back(2);
    for (int v : virzieni) {
        db::ConnectParams no = veidne, uz = veidne;
        (v == 1 ? no : uz).database = k.datuBaze();
        (v == 1 ? uz : no).database = darba;
        std::unique_ptr<db::Connection> cNo, cUz;
        try {
            cNo = db::Connection::attach(no);
            cUz = db::Connection::attach(uz);
        } catch (const std::exception& e) {
            s(QString::fromUtf8(e.what()));
            return -1;
        }
        try {
            SinhronizetPasu(*cNo, *cUz, l, o, s, jautat, v);
        } catch (const std::exception& e) {
            if (!IrZudisSavienojums(e)) throw;
            s(QString::fromUtf8(e.what()));
            return -1;
        }
    }
    if (o.parrekinatAtlikumus) {
        s(TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("StatussTekosie"),
                        QStringLiteral("Pārrēķinu tekošos atlikumus...")));
        db::ConnectParams p = veidne;
        auto c = db::Connection::attach(p);
        auto tr = c->newTransaction();
        PrarekinatTekAtlikumus(*c, *tr);
    }
    return 1;
}

bool SinhronizetIerakstu(const KatalogaIeraksts& k, const db::ConnectParams& veidne, const Lietotajs& l,
                         const SinhronizacijasOpcijas& o, const StatusaRinda& s,
                         const SaglabatJautajums& jautat, int& meginajumi) {
    for (int reize = 1;; ++reize) {
        int r = -1;
        try {
            r = ProcessSagatavo(k, veidne, l, o, s, jautat);
        } catch (const core::Cancelled&) {
            throw;
        } catch (const std::exception& e) {
            // a failure that is not a lost connection would fail again: reported, the entry left
            s(QString::fromUtf8(e.what()));
            return false;
        }
        if (r >= 0) return true;
        s(TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("StatussMeginajums"),
                        QStringLiteral("Pieslēgšanās mēģinājums %1"), {QString::number(++meginajumi)}));
        if (reize >= std::max(1, o.meginajumi)) {
            s(TranslateLine(QStringLiteral("Sinhronizacija"), QStringLiteral("btSagatavotClick2"),
                            QStringLiteral("Neizdevās pieslēgties datu bāzei %1"), {k.datuBaze()}));
            return false;
        }
    }
}
