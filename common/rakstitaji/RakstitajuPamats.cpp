#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Kludas.h"
#include "common/data/Operacijas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/SummasVelak.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/Clock.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include <QHash>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace rakstitaji {

std::function<void(int ms)>& Pauze() {
    return db::pause();
}

void KonfliktaPauze(int meginajums) {
    db::conflictPause(meginajums);
}

namespace {
QString aiznemtaPrece(db::Connection& c, int prece) {
    QString nosaukums;
    if (prece > 1) {
        db::Query q(c, QStringLiteral("SELECT ARTIKULS, GNOS FROM N_KLPREC WHERE ISN = :ISN"));
        q.setParam(u"ISN", prece);
        q.open();
        if (!q.eof())
            nosaukums = (q.field(0).asString().trimmed() + QLatin1Char(' ') + q.field(1).asString().trimmed())
                            .trimmed();
    }
    if (nosaukums.isEmpty())
        return TranslateLine(
            QStringLiteral("Rakstitaji"), QStringLiteral("DatiAiznemti"),
            QStringLiteral("Šos datus šobrīd maina cita darba vieta, dokuments nav saglabāts. "
                           "Mēģiniet saglabāt vēlreiz !!!"));
    return TranslateLine(QStringLiteral("Rakstitaji"), QStringLiteral("PreceAiznemta"),
                         QStringLiteral("Preces \"%1\" atlikumu šobrīd maina cita darba vieta, dokuments nav "
                                        "saglabāts. Mēģiniet saglabāt vēlreiz !!!"))
        .arg(nosaukums);
}
} // namespace

Konflikts::Konflikts(db::Connection& c, int prece) : core::Error(aiznemtaPrece(c, prece)), m_prece(prece) {}

void AtkartotPecKonflikta(db::Connection& c, const std::function<void()>& vieniba,
                          const std::function<int()>& prece) {
    // Inside a caller's open save the rows written before are still held: no pause there, the
    // conflict goes up to whoever can undo the whole unit.
    const int meginajumi = c.shared().inSave() ? 1 : KonfliktaMeginajumi;
    for (int meginajums = 1;; ++meginajums) {
        try {
            // this loop undoes the unit and runs it again: a row held elsewhere comes straight here
            std::optional<db::RetryScope> atkartojama;
            if (meginajumi > 1) atkartojama.emplace();
            vieniba();
            return;
        } catch (const Konflikts&) {
            if (meginajums >= meginajumi) throw;
        } catch (const db::Error& e) {
            if (!e.isLockConflict()) throw;
            if (meginajums >= meginajumi) throw Konflikts(c, prece ? prece() : 0);
        }
        KonfliktaPauze(meginajums);
    }
}

void SaglabatAtkartojot(db::Connection& c, const std::function<void()>& dokuments) {
    AtkartotPecKonflikta(c, [&] {
        // also when a caller's open save leaves it one attempt: the conflict goes up whole
        const db::RetryScope atkartojama;
        // ends before the pause: nothing of the document holds a row while it waits
        db::SaveScope save(c);
        dokuments();
        save.commit();
    });
}

QString AuditaVards(const ::Lietotajs& l) {
    return l.LietotajaVards.left(20);
}

QString TF(bool v) {
    return v ? QStringLiteral("T") : QStringLiteral("F");
}

bool DatumsDots(const QDate& d, int robeza) {
    return d.isValid() && core::dayNumber(d) > robeza;
}

QDate NullesDatums() {
    return core::zeroDate();
}

QDate Datums1900() {
    return QDate(1900, 1, 1);
}

int PirmaAtslega(db::Connection& c, const QString& sql, const db::Params& p) {
    return db::scalar<int>(c, sql, p, 0);
}

int AtslegaVaiViens(db::Connection& c, const QString& tabula, int atslega) {
    if (atslega == 0) return 1;
    return GetNotUseFloat(c, tabula, atslega, QStringLiteral("ISN")) == 0 ? 1 : atslega;
}

int Ievietot(db::Connection& c, const QString& tabula, const Kolonnas& kolonnas) {
    QStringList nosaukumi, vietas;
    db::Params p;
    for (const auto& [kolonna, vertiba] : kolonnas) {
        nosaukumi << kolonna;
        vietas << QLatin1Char(':') + kolonna;
        p.set(kolonna, vertiba);
    }
    return int(db::insertReturning(
        c,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING ISN")
            .arg(tabula, nosaukumi.join(QStringLiteral(", ")), vietas.join(QStringLiteral(", "))),
        p));
}

bool RindaMainitos(db::Connection& c, const QString& tabula, int isn, const Kolonnas& kolonnas) {
    QStringList nosaukumi;
    std::vector<const db::Value*> vertibas;
    for (const auto& [kolonna, vertiba] : kolonnas) {
        if (kolonna == QLatin1String("EDITKODS") || kolonna == QLatin1String("EDITDAT")) continue;
        nosaukumi << kolonna;
        vertibas.push_back(&vertiba);
    }
    if (nosaukumi.isEmpty()) return false;
    db::Query q(c, QStringLiteral("SELECT %1 FROM %2 WHERE ISN = :ISN")
                       .arg(nosaukumi.join(QStringLiteral(", ")), tabula));
    q.setParam(u"ISN", isn);
    q.open();
    if (q.eof()) return true;
    for (int i = 0; i < int(vertibas.size()); ++i)
        if (!db::sameStoredValue(q.field(i).value(), *vertibas[size_t(i)])) return true;
    return false;
}

DokumentaSaglabasana::DokumentaSaglabasana(db::Connection& c, const ::Lietotajs& l, RakstitajaVeids veids)
    : m_c(c), m_lietotajaDati(l), m_lietotajs(AuditaVards(l)), m_veids(veids) {}

void DokumentaSaglabasana::PrasitJaunu() const {
    PrasitTiesibas(m_lietotajaDati, m_veids, Darbiba::Jauns);
}

DokumentaSaglabasana::~DokumentaSaglabasana() {
    // the variable of the totals first, then the document's work undone
    m_summas.reset();
    m_save.reset();
}

void DokumentaSaglabasana::sakt() {
    PrasitJaunu();
    if (m_save) return;
    m_save.emplace(m_c);
    m_summas = std::make_unique<SummasVelak>(m_c);
}

void DokumentaSaglabasana::Atlikt(const std::vector<Kustiba>& kustibas) {
    m_kustibas.insert(m_kustibas.end(), kustibas.begin(), kustibas.end());
}

void DokumentaSaglabasana::Ierakstita(const QString& tabula, const Kolonnas& kolonnas) {
    if (!m_summas) return;
    const QString kolonna = SummasVelak::GalvasKolonna(tabula);
    if (kolonna.isEmpty()) return;
    for (const auto& [k, v] : kolonnas)
        if (k == kolonna) m_summas->Pievienot(tabula, v.isNull() ? 0 : v.toInt());
}

bool DokumentaSaglabasana::AktiIespejami(int nodala, const QDate& datums) {
    const auto k = std::make_pair(nodala, datums);
    auto it = m_akti.find(k);
    if (it == m_akti.end()) it = m_akti.emplace(k, AktsPecDatuma(m_c, nodala, datums)).first;
    return it->second;
}

void DokumentaSaglabasana::Saglabat() {
    if (!m_save) return;
    m_summas->Aprekinat();
    // A held stock row is never waited for here: the document's save holds its header and lines (and
    // whatever its caller wrote before), so the conflict goes up as Konflikts, to a retry of the whole
    // unit that undoes it all before its pause, or to the clerk with nothing of the document saved.
    if (!m_kustibas.empty()) {
        // all or none of them, so a refused save can be saved again with the same movements
        db::SaveScope atlikumi(m_c);
        KustetSakartotas(m_c, m_kustibas,
                         [this](int nodala, const QDate& datums) { return AktiIespejami(nodala, datums); });
        atlikumi.commit();
    }
    m_save->commit();
    m_kustibas.clear();
    m_summas.reset();
    m_save.reset();
    m_akti.clear();
}

namespace {
int rakstitRindu(const Rinda& r, DokumentaSaglabasana& d) {
    db::Connection& c = d.savienojums();
    const int isn = Ievietot(c, r.tabula, r.kolonnas);
    Ierakstits(d, r.numurs, r.tabula, r.prece, r.piezimes, isn, r.datums);
    if (r.pec) r.pec(isn);
    if (!d.KustibasVelak())
        for (const Kustiba& k : r.kustibas)
            ZovadeKustibaProc(c, k.prece, k.nodala, 1, k.daudzums, k.nelegaliz, k.datums,
                              d.AktiIespejami(k.nodala, k.datums));
    d.Ierakstita(r.tabula, r.kolonnas);
    return isn;
}

// The inputs of an EXECUTE BLOCK being built: each declared with its type and bound by its name.
struct BlokaIeejas {
    QStringList deklaracijas;
    std::vector<std::pair<QString, db::Value>> vertibas;
    // Declares the input and answers the expression that reads it.
    QString operator()(const QString& vards, const QString& tips, const db::Value& v) {
        deklaracijas << vards + QLatin1Char(' ') + tips + QStringLiteral(" = :") + vards;
        vertibas.emplace_back(vards, v);
        return QStringLiteral(": ") + vards;
    }
};

// The movement as ZovadeKustibaProc makes it for a document line, as a statement of a block whose
// inputs are named from `m`.
QString kustibasTeksts(BlokaIeejas& ieeja, const QString& m, const Kustiba& k, bool aktiIespejami) {
    const QString prece = ieeja(m + QLatin1Char('P'), QStringLiteral("INTEGER"), k.prece == 0 ? 1 : k.prece);
    const QString nodala = ieeja(m + QLatin1Char('N'), QStringLiteral("INTEGER"), k.nodala);
    const QString datums = ieeja(m + QLatin1Char('D'), QStringLiteral("TIMESTAMP"), k.datums);
    const QString izsaukums =
        QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(%1, %2, %3, %4, 1);\n")
            .arg(prece, nodala, ieeja(m + QLatin1Char('Q'), QStringLiteral("DOUBLE PRECISION"), k.daudzums),
                 ieeja(m + QLatin1Char('F'), QStringLiteral("VARCHAR(10)"),
                       k.nelegaliz.isEmpty() ? QStringLiteral("F") : k.nelegaliz.left(1)));
    if (!aktiIespejami) return izsaukums;
    return QStringLiteral("IF (NOT ") + AktsApturKustibu(prece, nodala, datums) + QStringLiteral(") THEN ") +
           izsaukums;
}

// The byte bound keeps a block's input well inside the engine's message limits; the row bound keeps the
// statement and its parameter binding small.
constexpr int paketesBaiti = 48000;
constexpr int paketesRindas = 16;
// Fewer rows than this go one by one: a block's own reads and its preparing would cost more.
constexpr size_t paketesMazakais = 4;

// Bytes each column of the table takes in a statement's input.
QHash<QString, int> kolonnuBaiti(db::Connection& c, const QString& tabula) {
    QHash<QString, int> r;
    db::Query q(
        c, QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_LENGTH FROM RDB$RELATION_FIELDS RF "
                          "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE "
                          "RF.RDB$RELATION_NAME = :T"));
    q.setParam(u"T", tabula);
    for (q.open(); !q.eof(); q.next())
        r.insert(q.field(0).asString(), q.field(1).asInt());
    return r;
}

// The rows as one EXECUTE BLOCK: each row's INSERT, its "J" row as Ierakstits writes it and its
// movements as ZovadeKustibaProc makes them. `aktiIespejami` tells whether a stock-taking act may
// stop a movement of the department on the date. The text depends only on the rows' shape, so
// blocks of one shape share one statement of `vaicajumi`. Throws when the database refuses.
std::vector<int> rakstitPaketi(db::Connection& c, const QString& lietotajs,
                               const std::vector<const Rinda*>& rindas, bool arKustibam,
                               const std::function<bool(int, const QDate&)>& aktiIespejami,
                               std::map<QString, std::unique_ptr<db::Query>>& vaicajumi) {
    const QString tabula = rindas.front()->tabula;
    QStringList izejas;
    QString kermenis;
    BlokaIeejas ieeja;
    auto kolonna = [](const QString& t, const QString& k) {
        return QStringLiteral("TYPE OF COLUMN %1.%2").arg(t, k);
    };
    const QString op = QStringLiteral("O_OPERACIJAS");
    ieeja(QStringLiteral("ZV_LIETOTAJS"), kolonna(op, QStringLiteral("IEVKODS")), lietotajs.left(20));
    ieeja(QStringLiteral("ZV_LAIKS"), kolonna(op, QStringLiteral("IEVDAT")), core::now());
    for (size_t i = 0; i < rindas.size(); ++i) {
        const Rinda& r = *rindas[i];
        const QString n = QString::number(i);
        QStringList kolonnas, vertibas;
        for (size_t j = 0; j < r.kolonnas.size(); ++j) {
            kolonnas << r.kolonnas[j].first;
            vertibas << ieeja(QStringLiteral("ZV_%1_%2").arg(n).arg(j), kolonna(tabula, r.kolonnas[j].first),
                              r.kolonnas[j].second);
        }
        const QString isn = QStringLiteral(": ZV_ISN") + n;
        izejas << QStringLiteral("ZV_ISN") + n + QStringLiteral(" INTEGER");
        kermenis +=
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING ISN INTO %4;\n")
                .arg(tabula, kolonnas.join(QStringLiteral(", ")), vertibas.join(QStringLiteral(", ")), isn);
        // the "J" row as Ierakstits writes it
        kermenis +=
            OperacijasIevietosana(
                {QStringLiteral("'J'"), QStringLiteral(": ZV_LIETOTAJS"), QStringLiteral(": ZV_LAIKS"),
                 ieeja(QStringLiteral("ZV_D") + n, kolonna(op, QStringLiteral("DATUMS")),
                       r.datums.isValid() ? db::Value(r.datums) : db::Value()),
                 ieeja(QStringLiteral("ZV_NR") + n, kolonna(op, QStringLiteral("NUMURS")), r.numurs.left(15)),
                 db::sqlQuote(r.tabula.left(20)), isn,
                 ieeja(QStringLiteral("ZV_PZ") + n, kolonna(op, QStringLiteral("PIEZIMES")),
                       r.piezimes.left(100)),
                 ieeja(QStringLiteral("ZV_PR") + n, kolonna(op, QStringLiteral("ISPRECE")), r.prece),
                 QStringLiteral("NULL")}) +
            QStringLiteral(";\n");
        if (!arKustibam) continue;
        for (size_t j = 0; j < r.kustibas.size(); ++j) {
            const Kustiba& k = r.kustibas[j];
            kermenis += kustibasTeksts(ieeja, QStringLiteral("ZV_K%1_%2_").arg(n).arg(j), k,
                                       aktiIespejami(k.nodala, k.datums));
        }
    }
    const QString sql =
        QStringLiteral("EXECUTE BLOCK (%1) RETURNS (%2) AS BEGIN\n%3SUSPEND;\nEND")
            .arg(ieeja.deklaracijas.join(QStringLiteral(", ")), izejas.join(QStringLiteral(", ")), kermenis);
    std::unique_ptr<db::Query>& vieta = vaicajumi[sql];
    if (!vieta) vieta = std::make_unique<db::Query>(c, sql);
    db::Query& q = *vieta;
    for (const auto& [vards, v] : ieeja.vertibas)
        q.setParam(vards, v);
    try {
        q.open();
    } catch (const db::Error& e) {
        AizturetasFirmasAtteikums(c, e);
        throw;
    }
    std::vector<int> isn;
    for (int i = 0; i < int(rindas.size()); ++i)
        isn.push_back(q.field(i).asInt());
    q.close();
    return isn;
}
// One row in a savepoint of its own: a refused row leaves nothing behind.
int rakstitRinduVieniba(const Rinda& r, DokumentaSaglabasana& d) {
    db::SaveScope rinda(d.savienojums());
    const int isn = rakstitRindu(r, d);
    rinda.commit();
    // kept only once the row is: a refused line moves no stock
    if (d.KustibasVelak()) d.Atlikt(r.kustibas);
    return isn;
}

} // namespace

void KustetSakartotas(db::Connection& c, std::vector<Kustiba> kustibas,
                      const std::function<bool(int nodala, const QDate& datums)>& aktiIespejami) {
    const auto atslega = [](const Kustiba& k) {
        return std::make_tuple(k.prece == 0 ? 1 : k.prece, k.nodala,
                               k.nelegaliz.left(1) == QLatin1String("T"));
    };
    std::stable_sort(kustibas.begin(), kustibas.end(),
                     [&](const Kustiba& a, const Kustiba& b) { return atslega(a) < atslega(b); });
    for (const Kustiba& k : kustibas) {
        try {
            ZovadeKustibaProc(c, k.prece, k.nodala, 1, k.daudzums, k.nelegaliz, k.datums,
                              aktiIespejami(k.nodala, k.datums));
        } catch (const db::Error& e) {
            if (e.isLockConflict()) throw Konflikts(c, k.prece == 0 ? 1 : k.prece);
            throw;
        }
    }
}

std::vector<int> IerakstitRindas(DokumentaSaglabasana& dokuments, const std::vector<Rinda>& rindas,
                                 const QString& klase, const QString& kludasTeksts) {
    dokuments.PrasitJaunu();
    db::Connection& c = dokuments.savienojums();
    std::vector<int> isn(rindas.size(), 0);
    if (rindas.size() < paketesMazakais) {
        for (size_t i = 0; i < rindas.size(); ++i)
            isn[i] = IerakstitRindu(dokuments, rindas[i], klase, kludasTeksts);
        return isn;
    }
    std::map<std::pair<int, QDate>, bool> akti;
    auto aktiIespejami = [&](int nodala, const QDate& datums) {
        const auto k = std::make_pair(nodala, datums);
        auto it = akti.find(k);
        if (it == akti.end()) it = akti.emplace(k, AktsPecDatuma(c, nodala, datums)).first;
        return it->second;
    };
    QHash<QString, QHash<QString, int>> baiti;
    std::map<QString, std::unique_ptr<db::Query>> vaicajumi;
    size_t i = 0;
    while (i < rindas.size()) {
        const Rinda& r = rindas[i];
        if (r.pec) {
            isn[i] = IerakstitRindu(dokuments, r, klase, kludasTeksts);
            ++i;
            continue;
        }
        if (!baiti.contains(r.tabula)) baiti.insert(r.tabula, kolonnuBaiti(c, r.tabula));
        const QHash<QString, int>& garumi = baiti[r.tabula];
        int rindasBaiti = 600 + 100 * int(r.kustibas.size());
        for (const auto& k : r.kolonnas)
            rindasBaiti += garumi.value(k.first, 1000) + 8;
        const size_t vietas = size_t(qBound(1, paketesBaiti / rindasBaiti, paketesRindas));
        std::vector<const Rinda*> pakete;
        size_t beigas = i;
        while (beigas < rindas.size() && pakete.size() < vietas && !rindas[beigas].pec &&
               rindas[beigas].tabula == r.tabula)
            pakete.push_back(&rindas[beigas++]);
        try {
            db::SaveScope dala(c);
            const bool velak = dokuments.KustibasVelak();
            const std::vector<int> k =
                rakstitPaketi(c, dokuments.lietotajs(), pakete, !velak, aktiIespejami, vaicajumi);
            dala.commit();
            for (const Rinda* r : pakete) {
                dokuments.Ierakstita(r->tabula, r->kolonnas);
                if (velak) dokuments.Atlikt(r->kustibas);
            }
            std::copy(k.begin(), k.end(), isn.begin() + qsizetype(i));
        } catch (const core::Error&) {
            // the refused block is undone; its rows one by one find the row at fault
            vaicajumi.clear();
            for (size_t j = i; j < beigas; ++j)
                isn[j] = IerakstitRindu(dokuments, rindas[j], klase, kludasTeksts);
        }
        i = beigas;
    }
    return isn;
}

std::vector<int> IerakstitSavaktas(DokumentaSaglabasana& dokuments, std::vector<Rinda>& rindas, int& pedeja,
                                   const QString& klase, const QString& kludasTeksts) {
    std::vector<int> isn = IerakstitRindas(dokuments, rindas, klase, kludasTeksts);
    rindas.clear();
    if (!isn.empty()) pedeja = isn.back();
    return isn;
}

int IerakstitRindu(DokumentaSaglabasana& dokuments, const Rinda& r, const QString& klase,
                   const QString& kludasTeksts, bool kludasLogs, QString* teksts) {
    // a refusal is no failed row: nothing is tried again or logged
    dokuments.PrasitJaunu();
    QString kluda;
    int konflikti = 0;
    // Only a row written with nothing else of its connection's held waits a held row out with itself
    // undone; inside a started document or a caller's save that wait would hold what was written before.
    const bool neturNeko = !dokuments.savienojums().shared().inSave();
    for (int meginajums = 1; meginajums <= MeginajumuSkaits;) {
        try {
            return rakstitRinduVieniba(r, dokuments);
        } catch (const db::Error& e) {
            // a run holding the firm refuses every try alike: the whole document, at once
            AizturetasFirmasAtteikums(dokuments.savienojums(), e);
            if (!e.isLockConflict()) {
                kluda = e.message();
                if (meginajums++ < MeginajumuSkaits) Pauze()(MeginajumuPauze);
                continue;
            }
            // another workstation's lock is no fault of the row: it is never refused for it
            if (db::RetryScope::active() || !neturNeko || ++konflikti >= KonfliktaMeginajumi)
                throw Konflikts(dokuments.savienojums(), r.prece);
            KonfliktaPauze(konflikti);
        } catch (const Konflikts&) {
            throw; // a writer's row inside `pec`: the document is written again
        } catch (const DarbsAiznemts&) {
            throw; // a run holding the firm refuses the whole document, not the line alone
        } catch (const core::Error& e) {
            kluda = e.message();
            if (meginajums++ < MeginajumuSkaits) Pauze()(MeginajumuPauze);
        }
    }
    const QString ievietosana = r.tabula + QStringLiteral("Insert");
    InsertOperacija(dokuments.savienojums(), dokuments.lietotajs(), QStringLiteral("E"), r.numurs, r.tabula,
                    r.datums, 0, QStringLiteral("Kļūda pie ") + ievietosana + QLatin1Char('=') + kluda, {},
                    r.prece);
    const QString zina = TranslateLine(klase, ievietosana + QStringLiteral("M1"), kludasTeksts) + kluda;
    if (teksts) *teksts = zina;
    if (kludasLogs)
        MyErrorHandle(dokuments.savienojums(), dokuments.lietotajs(),
                      klase + QStringLiteral("::") + ievietosana, zina);
    return 0;
}

int IerakstitVienreiz(DokumentaSaglabasana& dokuments, const Rinda& r) {
    dokuments.PrasitJaunu();
    try {
        return rakstitRinduVieniba(r, dokuments);
    } catch (const db::Error& e) {
        if (e.isLockConflict()) throw Konflikts(dokuments.savienojums(), r.prece);
        AizturetasFirmasAtteikums(dokuments.savienojums(), e);
        throw;
    }
}

void Ierakstits(const DokumentaSaglabasana& dokuments, const QString& numurs, const QString& tabula,
                int prece, const QString& piezimes, int isn, const QDate& datums) {
    InsertOperacijaIB(dokuments.savienojums(), dokuments.lietotajs(), QStringLiteral("J"), numurs, tabula,
                      datums, isn, piezimes, {}, prece);
}

bool GalvaIr(int galva, const QString& sadala, const QString& atslega, const QString& teksts) {
    if (galva != 0) return true;
    ui::msg().show(TranslateLine(sadala, atslega, teksts));
    return false;
}

} // namespace rakstitaji
