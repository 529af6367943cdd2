/*
 * Holds the table of classifier kinds and the database work of their list: paging, searching,
 * deleting and the import of parcel terminals into N_MASINA. A table name from a caller is looked
 * up among the kinds before it enters a page or delete statement, so the kinds table also decides
 * which tables can be reached. Deleting and importing first ask the user's right, then check what
 * they can, and only then open a save scope, so a refusal up to that point leaves the database
 * untouched.
 */
#include "Klasifikatori/klasifikators/KlasifikatorsDati.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDateTime>
#include <QSet>
#include <QStringDecoder>

namespace {

// Columns of other tables that hold a key of the kind's table.
struct KlAtsauce {
    const char* tabula;
    const char* kolonna;
};

// A table without an entry, such as N_ATLAID, gives an empty list, and its rows are then guarded
// only by the database's own constraints. The group tables and N_DEPART also name themselves
// through ISPARENT, so a row that still has children is not deleted.
std::vector<KlAtsauce> klAtsauces(const QString& tabula) {
    static const QHash<QString, std::vector<KlAtsauce>> a = {
        {"N_SERTIF",
         {{"O_PRECE", "ISSERTIF"},
          {"O_PRCOUT", "ISSERTIF"},
          {"O_PARPRC", "ISSERTIF"},
          {"N_KLPREC", "ISSERTIF"}}},
        {"N_BANKA", {{"N_KLIENT", "ISBANKA"}, {"N_KLIENT", "MAKSAT_ISBANKA"}}},
        {"N_MUITA", {{"O_PRECE", "ISMUITA"}, {"O_PAVADZ", "ISMUITA"}, {"O_PAVOUT", "ISMUITA"}}},
        {"N_LICENC",
         {{"N_KLPREC", "ISLICENC"},
          {"N_KLIENT", "ISLICENC"},
          {"O_PAVADZ", "ISLICENC"},
          {"O_PAVOUT", "ISLICENC"}}},
        {"N_PAPILDGRUP2", {{"N_KLPREC", "ISPAPILDGRUP2"}}},
        {"N_PAPILDGRUP3", {{"N_KLPREC", "ISPAPILDGRUP3"}}},
        {"N_MASINA",
         {{"O_PAVOUT", "ISMASINA"},
          {"O_PAVADZ", "ISMASINA"},
          {"O_ATGPAV", "ISMASINA"},
          {"O_PASPAV", "ISMASINA"},
          {"O_PARPAV", "ISMASINA"},
          {"N_KLIENT", "ISMASINA"},
          {"N_AGENTS", "ISMASINA"},
          {"N_DEPART", "ISMASINA"}}},
        {"N_KLGRUP", {{"N_KLIENT", "ISKLGRUPA"}, {"N_KLGRUP", "ISPARENT"}}},
        {"N_KLGRUPPAP1", {{"N_KLIENT", "ISKLGRUPPAP1"}, {"N_KLGRUPPAP1", "ISPARENT"}}},
        {"N_PRGRUP", {{"N_KLPREC", "ISPRGRUPA"}, {"N_PRGRUP", "ISPARENT"}}},
        {"N_DEPART", {{"O_PAVOUT", "ISNODALA"}, {"O_PAVADZ", "ISNODALA"}, {"N_DEPART", "ISPARENT"}}},
    };
    return a.value(tabula);
}

QString klZina(const char* forma, const char* atslega, const char* teksts) {
    return TranslateLine(QString::fromLatin1(forma), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

QString klAtsaucesKluda(const QString& kam) {
    return klZina("Klasifikators", "btDeleteClick3",
                  "Dzēšana netiks izdarīta, atrasti dati saistītajās tabulās (datu bāzēs) !!!") +
           QLatin1Char('\n') + kam;
}

} // namespace

// The list is built once and lives until the program ends, so the references and pointers that the
// lookups hand out stay valid. Table names must be written in upper case, because the lookups
// compare them with upper-cased input. A table added here can at once be listed, deleted from and
// opened in a card, under the right given in its last member.
const std::vector<KlasifikatoraVeids>& KlasifikatoruVeidi() {
    static const std::vector<KlasifikatoraVeids> v = {
        {"N_SERTIF",
         {"04"},
         "Sertifikātu saraksts",
         {{"DERIGSLIDZ", "Derīgs līdz", 100}},
         KartesVeids::Sertifikats,
         RakstitajaVeids::Sertifikati},
        {"N_BANKA", {"05"}, "Banku sarakst", {}, KartesVeids::Banka, RakstitajaVeids::Bankas},
        {"N_MUITA",
         {"06"},
         "Muitas deklarāciju saraksts",
         {},
         KartesVeids::Nosaukums,
         RakstitajaVeids::MuitasDeklaracijas},
        {"N_LICENC", {"07"}, "Licenču saraksts", {}, KartesVeids::Nosaukums, RakstitajaVeids::Licences},
        {"N_ATLAID", {"09"}, "Atlaižu saraksts", {}, KartesVeids::Atlaide, RakstitajaVeids::Atlaides},
        {"N_PAPILDGRUP2",
         {"37"},
         "Papildus grupas - 2",
         {},
         KartesVeids::Nosaukums,
         RakstitajaVeids::PapildGrupas2},
        {"N_PAPILDGRUP3",
         {"38"},
         "Papildus grupas - 3",
         {},
         KartesVeids::PapildGrupa3,
         RakstitajaVeids::PapildGrupas3},
        {"N_MASINA",
         {"45"},
         "Šoferu/Mašīnu saraksts",
         {{"VADITAJS", "Vadītājs", 0}, {"VALSTS_NR", "Valsts Nr", 64}, {"KODS", "Kods", 64}},
         KartesVeids::Masina,
         RakstitajaVeids::Masinas},
        {"N_KLGRUPPAP1",
         {"94"},
         "Klientu papildus grupa",
         {},
         KartesVeids::Nosaukums,
         RakstitajaVeids::KlientuPapildGrupas},
        {"N_KLGRUP",
         {"02"},
         "Klientu grupu saraksts",
         {},
         KartesVeids::Nosaukums,
         RakstitajaVeids::KlientuGrupas},
        {"N_PRGRUP",
         {"!2", "7"},
         "Preču grupu saraksts",
         {{"GRUPKOD", "Grupas kods", 100}},
         KartesVeids::Nosaukums,
         RakstitajaVeids::PrecuGrupas},
        {"N_DEPART", {}, "Nodaļu / Noliktavu saraksts", {}, KartesVeids::Nosaukums, RakstitajaVeids::Nodalas},
    };
    return v;
}

// Blanks around the name and its letter case are ignored: " n_banka " finds N_BANKA.
const KlasifikatoraVeids* AtrastVeiduPecTabulas(const QString& tabula) {
    for (const KlasifikatoraVeids& v : KlasifikatoruVeidi())
        if (v.tabula == tabula.trimmed().toUpper()) return &v;
    return nullptr;
}

const KlasifikatoraVeids& VeidsPecTabulas(const QString& tabula) {
    if (const KlasifikatoraVeids* v = AtrastVeiduPecTabulas(tabula)) return *v;
    throw core::Error(QStringLiteral("Saraksts nav paredzēts tabulai: %1").arg(tabula));
}

// A table name is matched without regard to case or outer blanks, but a rights code must match
// exactly: "37" gives N_PAPILDGRUP2 and " 37" gives an empty string. N_DEPART has no codes and is
// found only by its name.
QString TabulaPecVeida(const QString& veids) {
    for (const KlasifikatoraVeids& v : KlasifikatoruVeidi())
        if (v.tabula == veids.trimmed().toUpper() || v.kodi.contains(veids)) return v.tabula;
    return {};
}

// Page 2 gives 30001-60000. The product is taken in 64 bits, since a 32-bit int would overflow
// from page 71583 on.
QString LapasEtikete(int lapa) {
    return TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("IerakstuLapa1"),
                         QStringLiteral("Ieraksti %1-%2"),
                         {QString::number(qint64(lapa - 1) * KlasifikatoraLapa + 1),
                          QString::number(qint64(lapa) * KlasifikatoraLapa)});
}

QString KlasifikatoraLapasSql(const QString& tabula, int lapa, const KlasifikatoraFiltrs& f,
                              const QString& kartiba, db::Params& p) {
    const KlasifikatoraVeids& v = VeidsPecTabulas(tabula);
    QSet<QString> lauki{QStringLiteral("GNOS")};
    for (const KlasifikatoraKolonna& k : v.kolonnas)
        lauki.insert(k.lauks);
    // A column name cannot be a parameter, so only GNOS and the kind's own grid columns are let
    // into ORDER BY. For N_PRGRUP "grupkod" sorts by GRUPKOD; for N_BANKA the same name falls back
    // to GNOS.
    const QString kol = lauki.contains(kartiba.toUpper()) ? kartiba.toUpper() : QStringLiteral("GNOS");
    // Page 3 reads FIRST 30000 SKIP 60000; page 0 or a negative one is read as page 1.
    QString sql = QStringLiteral("SELECT FIRST %1 SKIP %2 * FROM %3")
                      .arg(KlasifikatoraLapa)
                      .arg(qint64(qMax(1, lapa) - 1) * KlasifikatoraLapa)
                      .arg(v.tabula);
    // The four columns of this search belong to N_MASINA, so a Satur filter on another table adds
    // no condition and the page comes unfiltered. The typed text travels as the parameter T and
    // does not become part of the statement.
    if (f.veids == KlasifikatoraFiltrs::Satur && v.tabula == QLatin1String("N_MASINA")) {
        sql +=
            QStringLiteral(" WHERE (VALSTS_NR CONTAINING :T OR GNOS CONTAINING :T OR KODS CONTAINING :T OR "
                           "VADITAJS CONTAINING :T)");
        p.set(QStringLiteral("T"), f.teksts);
    } else if (f.veids == KlasifikatoraFiltrs::SakasAr) {
        sql += QStringLiteral(" WHERE GNOS STARTING WITH :T");
        p.set(QStringLiteral("T"), f.teksts);
    }
    return sql + QStringLiteral(" ORDER BY ") + kol;
}

KlasifikatoraFiltrs KlasifikatoraMeklesanasFiltrs(db::Connection& c, const QString& tabula,
                                                  const QString& teksts) {
    KlasifikatoraFiltrs f;
    if (teksts.isEmpty()) return f;
    // The name is compared as it stands, so callers should pass the upper-case spelling of
    // KlasifikatoraVeids::tabula.
    if (tabula == QLatin1String("N_MASINA")) {
        f.veids = KlasifikatoraFiltrs::Satur;
        // The probe keeps the list from going empty: when no certificate begins with the text, the
        // filter stays Nav and the whole list is shown.
        f.teksts = teksts;
    } else if (tabula == QLatin1String("N_SERTIF") &&
               db::scalar<qint64>(
                   c, QStringLiteral("SELECT FIRST 1 ISN FROM N_SERTIF WHERE GNOS STARTING WITH :T"),
                   {{"T", teksts}}, 0) != 0) {
        f.veids = KlasifikatoraFiltrs::SakasAr;
        f.teksts = teksts;
    }
    return f;
}

QStringList BankasKlienti(db::Connection& c, qint64 banka) {
    db::Query q(c, QStringLiteral("SELECT FIRST 10 GNOS FROM N_KLIENT WHERE ISBANKA=:B ORDER BY GNOS"));
    q.setParam(u"B", banka);
    QStringList v;
    for (q.open(); !q.eof(); q.next())
        v << q.field(u"GNOS").asString();
    return v;
}

// The right is asked first, then the referring columns are searched, and only then does the delete
// begin. The first reference found ends the work, and its message names that table and column, for
// example N_KLIENT.ISBANKA for a bank.
void DzestKlasifikatoru(db::Connection& c, const Lietotajs& l, const QString& tabula, qint64 isn,
                        const QString& nosaukums) {
    const KlasifikatoraVeids& v = VeidsPecTabulas(tabula);
    PrasitTiesibas(l, v.tiesibas, Darbiba::Dzest);
    const QString t = v.tabula;
    const QString& lietotajs = l.LietotajaVards;
    for (const KlAtsauce& a : klAtsauces(t)) {
        const QString at = QString::fromLatin1(a.tabula), ak = QString::fromLatin1(a.kolonna);
        // A database may lack some of the listed tables or columns; these are passed over, as
        // querying them would fail and block the delete.
        if (!db::isColumn(c, at, ak)) continue;
        // The inner FIRST 1 stops at the first match, so the count is 0 or 1 and a large table is
        // not counted through.
        if (db::scalar<qint64>(
                c,
                QStringLiteral("SELECT COUNT(*) FROM (SELECT FIRST 1 1 X FROM %1 WHERE %2=:K)").arg(at, ak),
                {{"K", isn}}, 0) > 0)
            throw core::Error(klAtsaucesKluda(at + QLatin1Char('.') + ak));
    }
    db::SaveScope save(c);
    // The delete and its log row share one save. A database error from either skips the commit and
    // reaches the user as the same refusal, with the database's own text in place of the column
    // name.
    try {
        db::Query q(c, QStringLiteral("DELETE FROM %1 WHERE ISN=:K").arg(t));
        q.setParam(u"K", isn);
        q.exec();
        InsertOperacijaIB(c, lietotajs, QStringLiteral("D"), QString(), t, core::today(), int(isn),
                          nosaukums);
        save.commit();
    } catch (const db::Error& e) {
        throw core::Error(klAtsaucesKluda(e.message()));
    }
}

// The mark is cut off before decoding, otherwise it would stay in front of the first column name
// and the header check of PakomatuRindas would fail. Text without a mark is read as code page
// 1257, even if it is UTF-8.
QString TekstsNoFaila(const QByteArray& saturs) {
    if (saturs.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(saturs.mid(3));
    if (saturs.startsWith("\xFF\xFE") || saturs.startsWith("\xFE\xFF")) {
        QStringDecoder d(saturs.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                       : QStringConverter::Utf16BE);
        return d.decode(saturs.mid(2));
    }
    return core::fromCp1257(saturs);
}

std::vector<Pakomats> PakomatuRindas(const QByteArray& saturs, int& izlaisti) {
    izlaisti = 0;
    QStringList rindas = TekstsNoFaila(saturs).split(QLatin1Char('\n'));
    // the list's own header, so that another CSV file never becomes terminals
    const QStringList galva = rindas.value(0).trimmed().split(QLatin1Char(';'));
    // Only the first four columns are compared, ignoring case and outer blanks, so further columns
    // may follow them. An empty file has no ZIP and is refused as well.
    const QStringList jabut{QStringLiteral("ZIP"), QStringLiteral("NAME"), QStringLiteral("TYPE"),
                            QStringLiteral("A0_NAME")};
    for (int i = 0; i < jabut.size(); ++i)
        if (galva.value(i).trimmed().compare(jabut[i], Qt::CaseInsensitive) != 0)
            throw core::Error(QStringLiteral("Tas nav Omniva pakomātu saraksts: pirmajā rindā jābūt kolonnām "
                                             "ZIP;NAME;TYPE;A0_NAME !!!"));
    rindas.removeFirst();
    // each line is read once, so the values checked are the values written; a value longer than its
    // column is refused before anything is written, never cut
    std::vector<Pakomats> pakomati;
    for (int i = 0; i < rindas.size(); ++i) {
        const QString rinda = rindas[i].trimmed();
        const QStringList lauki = rinda.split(QLatin1Char(';'));
        const QString kods = lauki.value(0).trimmed();
        const QString nosLauks = lauki.value(1);
        // Drops the first and last character, whatever they are, so the file's names must be
        // quoted: a quoted name of 6 characters gives mid(1, 4). For an empty or one-character
        // field qMax turns the negative length into 0, since a negative length would make mid take
        // everything to the end.
        const QString nos = nosLauks.mid(1, qMax(0, int(nosLauks.size()) - 2));
        const QString valsts = lauki.value(3).trimmed();
        const struct {
            qsizetype garums;
            int max;
            const char* kolonna;
        } parbaudes[] = {{kods.size(), 30, "ZIP"}, {nos.size(), 60, "NAME"}, {valsts.size(), 50, "A0_NAME"}};
        for (const auto& p : parbaudes)
            if (p.garums > p.max)
                throw core::Error(
                    QStringLiteral("Faila %1. rindā kolonnas %2 vērtība garāka par %3 rakstzīmēm !!!")
                        .arg(i + 2)
                        .arg(QLatin1String(p.kolonna))
                        .arg(p.max));
        // a blank line or a line without a code would overwrite every row without a code
        if (kods.isEmpty()) {
            // Blank lines, such as the one after a final line break, are not counted as skipped.
            if (!rinda.isEmpty()) ++izlaisti;
            continue;
        }
        pakomati.push_back({kods, nos, valsts});
    }
    return pakomati;
}

// The whole file is parsed and checked before the save scope opens, so a bad line is refused
// without a write. All rows then go into one save, and an error or a stop on the way leaves before
// the commit.
PakomatuRezultats PakomatiNoCSV(db::Connection& c, const QByteArray& saturs, const Lietotajs& l,
                                ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Masinas, Darbiba::Jauns);
    const QString& lietotajs = l.LietotajaVards;
    PakomatuRezultats r;
    const std::vector<Pakomats> pakomati = PakomatuRindas(saturs, r.izlaisti);
    const QDateTime tagad = core::now();
    // The user's name is cut to 20 characters for the stamp columns, unlike the file's values,
    // which are refused when too long.
    const QString kas = lietotajs.left(20);
    db::SaveScope save(c);
    // IEVDAT and IEVKODS are left out here, which is how an existing terminal keeps its entry
    // stamp.
    db::Query upd(c,
                  QStringLiteral("UPDATE N_MASINA SET GNOS=:G, UZNEMUMA_VALSTS=:V, EDITDAT=:D, EDITKODS=:U "
                                 "WHERE KODS=:K"));
    db::Query ins(
        c, QStringLiteral("INSERT INTO N_MASINA (KODS, GNOS, UZNEMUMA_VALSTS, EDITDAT, IEVDAT, EDITKODS, "
                          "IEVKODS) VALUES (:K, :G, :V, :D, :D, :U, :U)"));
    progress.setRange(int(pakomati.size()));
    for (const Pakomats& t : pakomati) {
        progress.tick();
        const db::Params p{{"K", t.kods}, {"G", t.nosaukums}, {"V", t.valsts}, {"D", tagad}, {"U", kas}};
        upd.setParams(p);
        upd.exec();
        // No updated row means the code is new. A code that stands twice in the file is inserted
        // by its first line and updated by the second, so it counts once in each total and the
        // later values win. Several rows sharing a code are all updated but count as one.
        if (upd.rowsAffected() > 0) {
            ++r.atjaunoti;
        } else {
            ins.setParams(p);
            ins.exec();
            ++r.ievietoti;
        }
    }
    save.commit();
    return r;
}
