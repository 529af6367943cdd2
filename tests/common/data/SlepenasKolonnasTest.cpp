// The one list of the settings rows' secrets holds: every column on it is there and has room for its
// protected form, every change list hides it, and no code of the program names one without going
// through the installation's key.
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Operacijas.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <optional>

namespace {

class SlepenasKolonnasTest : public BibliotekasVide {};

TEST_F(SlepenasKolonnasTest, EveryListedColumnIsThereWithRoomAndHiddenInChangeLists) {
    // the secrets the firm keeps, each named: one left off the list would be stored in the clear
    const QStringList gaiditas = {
        QStringLiteral("N_ISI.USER_MAIL_PASWORD"),      QStringLiteral("N_ISI2.E_SHOP_FTP_PASWORD"),
        QStringLiteral("N_ISI2.E_SHOP_MYSQL_PASWORD"),  QStringLiteral("N_ISI2.ETOP_SECRETKEY"),
        QStringLiteral("N_ISI2.E_SHOP2_SECRETKEY"),     QStringLiteral("N_ISI2.E_SHOP2_FTP_PASWORD"),
        QStringLiteral("N_ISI2.E_SHOP2_MYSQL_PASWORD"), QStringLiteral("N_ISI2.SHOPIFY_APIKEY"),
        QStringLiteral("N_ISI2.SHOPIFY_APIPASSWORD"),   QStringLiteral("N_ISI2.LATAKKO_SECRETKEY"),
        QStringLiteral("N_ISI2.RIEPUZONA_PASSWORD"),    QStringLiteral("N_ISI2.TIKITAKAPASSWORD"),
        QStringLiteral("N_ISI2.OMNIVA_PASSWORD"),       QStringLiteral("N_ISI2.SMSAPIKEY"),
        QStringLiteral("N_ISI2.PASTS_SECRET_KEY"),      QStringLiteral("N_ISI2.DRAVEX_USERPASW"),
        QStringLiteral("N_ISI2.SORTIM_DB_PASW"),        QStringLiteral("N_ISI2.PRESTASHOP_CLIENTID"),
        QStringLiteral("N_KLIENT.FTP_USERPASW"),
    };
    QStringList saraksta;
    for (const SlepenaKolonna& k : SlepenasKolonnas())
        saraksta << QLatin1String(k.tabula) + QLatin1Char('.') + QLatin1String(k.kolonna);
    QStringList trukst, lieka;
    for (const QString& k : gaiditas)
        if (!saraksta.contains(k)) trukst << k;
    for (const QString& k : saraksta)
        if (!gaiditas.contains(k)) lieka << k;
    EXPECT_EQ(trukst, QStringList()) << "secret columns missing from SlepenasKolonnas()";
    EXPECT_EQ(lieka, QStringList()) << "columns on the list the test does not know: add them here";
    QStringList vienreiz = saraksta;
    EXPECT_EQ(vienreiz.removeDuplicates(), 0) << "a column listed twice";

    for (const SlepenaKolonna& k : SlepenasKolonnas()) {
        SCOPED_TRACE(std::string(k.tabula) + "." + k.kolonna);
        EXPECT_TRUE(IrSlepenaKolonna(QLatin1String(k.kolonna)));
        db::Query q(
            c(), QStringLiteral("SELECT F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R "
                                "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                                "WHERE TRIM(R.RDB$RELATION_NAME) = :T AND TRIM(R.RDB$FIELD_NAME) = :K"));
        q.setParam(u"T", QString::fromLatin1(k.tabula));
        q.setParam(u"K", QString::fromLatin1(k.kolonna));
        q.open();
        ASSERT_FALSE(q.eof());
        // a text column: room for a protected password of 100 characters of two bytes each
        if (q.field(0).asInt() == 37) EXPECT_GE(q.field(1).asInt(), 5 + (28 + 200 + 2) / 3 * 4);
    }
    EXPECT_TRUE(IrSlepenaIestatijumuKolonna(QStringLiteral("user_mail_pasword"), QStringLiteral("N_ISI")));
    EXPECT_FALSE(IrSlepenaIestatijumuKolonna(QStringLiteral("USER_MAIL_PASWORD"), QStringLiteral("N_ISI2")));
    EXPECT_FALSE(IrSlepenaIestatijumuKolonna(QStringLiteral("ETOP_CLIENTID")));
}

// The source with its comments blanked out (so the places stay), and which places lie inside a
// string literal.
struct Avots {
    QString kods;
    QVector<bool> teksta;
};
Avots lasitAvotu(const QString& t) {
    Avots a{t, QVector<bool>(t.size(), false)};
    enum { Kods, Teksts, Zime, Rinda, Bloks } st = Kods;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i], n = i + 1 < t.size() ? t[i + 1] : QChar();
        switch (st) {
        case Kods:
            if (c == u'/' && n == u'/')
                st = Rinda, a.kods[i] = u' ';
            else if (c == u'/' && n == u'*')
                st = Bloks, a.kods[i] = u' ';
            else if (c == u'"')
                st = Teksts;
            else if (c == u'\'')
                st = Zime;
            break;
        case Teksts:
        case Zime:
            if (c == u'\\') {
                a.teksta[i] = true;
                if (i + 1 < t.size()) a.teksta[++i] = true;
            } else if (c == (st == Teksts ? u'"' : u'\''))
                st = Kods;
            else
                a.teksta[i] = true;
            break;
        case Rinda:
            if (c == u'\n')
                st = Kods;
            else
                a.kods[i] = u' ';
            break;
        case Bloks:
            a.kods[i] = u' ';
            if (c == u'*' && n == u'/') a.kods[++i] = u' ', st = Kods;
            break;
        }
    }
    return a;
}

// The calls that read or write a secret through the installation's key.
const QRegularExpression kAizsardziba(QStringLiteral(
    "\\b(AtklatSlepenu|AizsargatSlepenu|AizsargatKlajuSlepenu|InstalacijasAizsardziba\\(\\)\\s*\\.\\s*"
    "(Atklat|Aizsargat))\\s*\\("));

// The string literals' text of a piece of code, joined.
QString teksti(const Avots& a, qsizetype no, qsizetype lidz) {
    QString t;
    for (qsizetype i = no; i < lidz; ++i)
        if (a.teksta[i])
            t += a.kods[i];
        else if (i > no && a.teksta[i - 1])
            t += u' ';
    return t;
}

// The calls that route a column's value by whether it is secret.
const QRegularExpression kSlepenibasJautajums(QStringLiteral("\\bIrSlepena(?:Iestatijumu)?Kolonna\\s*\\("));

// The open braces around `p`, outermost first (outside literals; comments are blanked already).
QList<qsizetype> iekavasAp(const Avots& a, qsizetype p) {
    QList<qsizetype> r;
    for (qsizetype i = 0; i < p; ++i) {
        if (a.teksta[i]) continue;
        if (a.kods[i] == u'{') r << i;
        if (a.kods[i] == u'}' && !r.isEmpty()) r.removeLast();
    }
    return r;
}

// Whether the brace at `q` opens a list of values (an initializer, a row of a table), not a block.
bool sarakstaIekava(const QString& t, qsizetype q) {
    qsizetype i = q - 1;
    while (i >= 0 && t[i].isSpace())
        --i;
    if (i < 0) return false;
    const QChar c = t[i];
    if (QStringLiteral("=,{(>").contains(c)) return true;
    if (!c.isLetterOrNumber() && c != u'_') return false;
    static const QRegularExpression bloks(
        QStringLiteral("(?:\\b(?:namespace|class|struct|enum|union)\\b[^;{}()]*|\\b(?:else|do|try|const|"
                       "override|noexcept|mutable|"
                       "final))$"));
    return !bloks.match(t.left(i + 1)).hasMatch();
}

// The functions a file defines (their name and body), found by the braces after their parameters;
// a class's body is walked into, a function's is not.
struct Funkcija {
    QString vards;
    qsizetype no = -1, lidz = -1;
};
std::vector<Funkcija> funkcijas(const Avots& a) {
    const QString& t = a.kods;
    static const QRegularExpression aiz(
        QStringLiteral("\\)\\s*(?:(?:const|override|noexcept|mutable|final)\\s*|->[^{;]*)*$"));
    static const QRegularExpression vards(QStringLiteral("(\\w+)\\s*$"));
    std::vector<Funkcija> r;
    QList<qsizetype> atvertas;
    qsizetype funkcija = -1; // the brace opening the function being read
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (a.teksta[i]) continue;
        if (t[i] == u'{') {
            if (funkcija < 0 && !sarakstaIekava(t, i)) {
                const auto m = aiz.match(t.left(i));
                if (m.hasMatch()) {
                    int dz = 0;
                    qsizetype k = m.capturedStart();
                    for (; k >= 0; --k) {
                        if (a.teksta[k]) continue;
                        if (t[k] == u')') ++dz;
                        if (t[k] == u'(' && --dz == 0) break;
                    }
                    funkcija = i;
                    r.push_back({vards.match(t.left(std::max<qsizetype>(k, 0))).captured(1), i, -1});
                }
            }
            atvertas << i;
        } else if (t[i] == u'}' && !atvertas.isEmpty()) {
            if (atvertas.takeLast() == funkcija) {
                r.back().lidz = i;
                funkcija = -1;
            }
        }
    }
    if (!r.empty() && r.back().lidz < 0) r.back().lidz = t.size();
    return r;
}

// Whether a body reads values through a select list it puts together (a placeholder or an added text
// before FROM), as a read through a list of columns does.
bool lasaCaurSarakstu(const Avots& a, qsizetype no, qsizetype lidz) {
    static const QRegularExpression ieliktas(
        QStringLiteral("\\bSELECT\\b[^;]*?(?:%\\d|\"\\s*\\+)[^;]*?\\bFROM\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression pielikts(
        QStringLiteral("SELECT\\s+(?:FIRST\\s+\\d+\\s+)?\"\\s*(?:\\)\\s*)?\\+"),
        QRegularExpression::CaseInsensitiveOption);
    QString t;
    for (qsizetype i = no; i < lidz; ++i)
        t += a.teksta[i] ? a.kods[i] : (a.kods[i] == u'"' ? u'"' : a.kods[i]);
    return ieliktas.match(t).hasMatch() || pielikts.match(a.kods.mid(no, lidz - no)).hasMatch();
}

// Why the secret column named at `p` is read or written without the key, or empty where it is not.
// A name in a statement (from the last ; { or } before it to the next ;) that calls the key passes.
// Inside a SELECT, the value the statement reads must reach the key: the column's place in the
// select list read through it below (`AtklatSlepenu(q.field(N)…`), or the column read by its name
// there (that place checked in its turn). Inside an UPDATE or INSERT its parameter must be bound
// to the protected form. Elsewhere a name as a call's only argument is a read by name (`s("…")`,
// `field(u"…")`) and its statement must call the key; a window's field named after its column
// (`…("…"))->text()`), a comparison or an entry of a table of columns only names it.
// Why a column named in a list (a table's row, an array of names) whose outer braces are `iekavas` is
// read without the key: a function using the list that reads values through a select list it puts
// together (the list's own function, one naming a list of the file's top, one calling the function
// that hands its list back) reaches the key or asks whether each column is secret.
std::function<QString(const Avots&, const QList<qsizetype>&)> sarakstaLasitaji;

QString bezAtslegas(const Avots& a, qsizetype p, const QString& k) {
    const QString& t = a.kods;
    qsizetype no = p, lidz = p;
    while (no > 0 && !(QStringLiteral(";{}").contains(t[no - 1]) && !a.teksta[no - 1]))
        --no;
    while (lidz < t.size() && !(t[lidz] == u';' && !a.teksta[lidz]))
        ++lidz;
    const QString teikums = t.mid(no, lidz - no);
    if (kAizsardziba.match(teikums).hasMatch()) return {};
    // what follows the statement to the end of its block
    qsizetype beigas = lidz, dzilums = 0;
    for (; beigas < t.size() && dzilums >= 0; ++beigas)
        if (!a.teksta[beigas]) dzilums += t[beigas] == u'{' ? 1 : t[beigas] == u'}' ? -1 : 0;
    const QString talak = t.mid(lidz, beigas - lidz);
    if (a.teksta[p]) {
        const QString sql = teksti(a, no, lidz).simplified();
        const QString vards = QRegularExpression::escape(k);
        if (sql.contains(QLatin1String("SELECT"), Qt::CaseInsensitive)) {
            const QRegularExpression saraksts(
                QStringLiteral("SELECT\\s+(?:FIRST\\s+\\d+\\s+)?(?:DISTINCT\\s+)?(.*?)\\s+FROM\\b"),
                QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch m = saraksts.match(sql);
            int vieta = -1, dzilums2 = 0, nr = 0;
            QString kol;
            const QString s2 = m.hasMatch() ? m.captured(1) + QLatin1Char(',') : QString();
            for (const QChar c : s2) {
                if (c == u'(') ++dzilums2;
                if (c == u')') --dzilums2;
                if (c == u',' && dzilums2 == 0) {
                    if (QRegularExpression(QStringLiteral("(^|[.\\s])%1(\\s+AS\\s+\\w+)?\\s*$").arg(vards),
                                           QRegularExpression::CaseInsensitiveOption)
                            .match(kol.trimmed())
                            .hasMatch())
                        vieta = nr;
                    ++nr;
                    kol.clear();
                } else {
                    kol += c;
                }
            }
            if (QRegularExpression(QStringLiteral("\\b%1\\b").arg(vards)).match(talak).hasMatch()) return {};
            if (vieta >= 0 &&
                QRegularExpression(
                    QStringLiteral("%1[^;]*?\\bfield\\(\\s*%2\\s*\\)").arg(kAizsardziba.pattern()).arg(vieta))
                    .match(talak)
                    .hasMatch())
                return {};
            return QStringLiteral("read by a SELECT and never through the key");
        }
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("\\b%1\\s*=\\s*:(\\w+)").arg(vards)).match(sql);
        if (m.hasMatch()) {
            const QRegularExpression sasaiste(
                QStringLiteral("\"%1\"\\s*,\\s*%2").arg(m.captured(1), kAizsardziba.pattern()));
            if (sasaiste.match(teikums + talak).hasMatch()) return {};
            return QStringLiteral("written without the key");
        }
        if (sql.contains(QLatin1String("INSERT"), Qt::CaseInsensitive) ||
            sql.contains(QLatin1String("UPDATE"), Qt::CaseInsensitive))
            return kAizsardziba.match(talak).hasMatch() ? QString()
                                                        : QStringLiteral("written without the key");
    }
    // a read by name: the literal (bare or wrapped) as the only argument of a call
    static const QRegularExpression pirms(
        QStringLiteral("(\\w+)\\s*\\(\\s*(u|QStringLiteral\\s*\\(|QLatin1String\\s*\\()?\"$"));
    const QRegularExpressionMatch m = pirms.match(t.mid(no, p - no));
    const QList<qsizetype> iekavas = iekavasAp(a, p);
    if (a.teksta[p] && !iekavas.isEmpty() && sarakstaIekava(t, iekavas.last()) &&
        (!m.hasMatch() || m.captured(1) != QLatin1String("setObjectName")))
        return sarakstaLasitaji(a, iekavas);
    // a text made of the name alone (compared, listed) is no read
    if (m.hasMatch() && m.captured(2).isEmpty() &&
        QStringList{QStringLiteral("QLatin1String"), QStringLiteral("QStringLiteral"),
                    QStringLiteral("fromLatin1"), QStringLiteral("fromUtf8")}
            .contains(m.captured(1)))
        return {};
    if (!m.hasMatch()) return {};
    const QString aiz =
        m.captured(2).endsWith(u'(') ? QStringLiteral("\"\\)\\s*\\)") : QStringLiteral("\"\\s*\\)");
    const QRegularExpressionMatch n =
        QRegularExpression(QStringLiteral("^%1(\\s*->)?").arg(aiz)).match(t.mid(p + k.size()));
    if (!n.hasMatch()) return {};
    if (!n.captured(1).isEmpty()) return {}; // a window's field of that name
    return QStringLiteral("read by its name and never through the key");
}

TEST(SlepenasKolonnasAvots, NoCodeReadsOrWritesASecretColumnWithoutTheKey) {
    const QString sakne = qEnvironmentVariable("ZOVADE_SOURCE_DIR");
    ASSERT_FALSE(sakne.isEmpty());
    QStringList vardi;
    for (const SlepenaKolonna& k : SlepenasKolonnas())
        vardi << QLatin1String(k.kolonna);
    const QRegularExpression kolonna(QStringLiteral("\\b(%1)\\b").arg(vardi.join(QLatin1Char('|'))));
    QStringList bez;
    int faili = 0, vietas = 0;
    std::vector<std::pair<QString, Avots>> avoti;
    QDirIterator it(sakne, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cels = it.next();
        const QString rel = QDir(sakne).relativeFilePath(cels);
        // the list itself
        if (rel.startsWith(QLatin1String("tests/")) || rel.startsWith(QLatin1String("bench/")) ||
            rel.startsWith(QLatin1String("build")) || rel.startsWith(QLatin1Char('.')) ||
            rel == QLatin1String("common/data/SlepenasKolonnas.cpp"))
            continue;
        QFile f(cels);
        if (!f.open(QIODevice::ReadOnly)) continue;
        avoti.emplace_back(rel, lasitAvotu(QString::fromUtf8(f.readAll())));
    }
    // each file's functions, read when a list needs them
    std::vector<std::optional<std::vector<Funkcija>>> visas(avoti.size());
    const auto faila = [&](size_t i) -> const std::vector<Funkcija>& {
        if (!visas[i]) visas[i] = funkcijas(avoti[i].second);
        return *visas[i];
    };
    const auto atslega = [](const Avots& a, const Funkcija& f) {
        const QString b = a.kods.mid(f.no, f.lidz - f.no);
        return kAizsardziba.match(b).hasMatch() || kSlepenibasJautajums.match(b).hasMatch();
    };
    sarakstaLasitaji = [&](const Avots& a, const QList<qsizetype>& iekavas) -> QString {
        const auto kurs =
            std::find_if(avoti.begin(), avoti.end(), [&](const auto& x) { return &x.second == &a; });
        const std::vector<Funkcija>& savas = faila(size_t(kurs - avoti.begin()));
        const qsizetype q = iekavas.last();
        // the list's own function, and the list's name: before its outermost brace
        qsizetype arejaa = q;
        for (qsizetype b : iekavas)
            if (sarakstaIekava(a.kods, b)) {
                arejaa = b;
                break;
            }
        static const QRegularExpression nosaukums(QStringLiteral("(\\w+)\\s*(?:\\[[^\\]]*\\])*\\s*=?\\s*$"));
        const QString saraksts = nosaukums.match(a.kods.left(arejaa)).captured(1);
        const Funkcija* sava = nullptr;
        for (const Funkcija& f : savas)
            if (q > f.no && q < f.lidz) sava = &f;
        // the bodies that use the list, each with its file
        std::vector<std::pair<const Avots*, const Funkcija*>> lietotaji;
        if (sava) {
            lietotaji.emplace_back(&a, sava);
            if (a.kods.mid(sava->no, sava->lidz - sava->no).contains(QLatin1String("return")) &&
                !sava->vards.isEmpty()) {
                const QRegularExpression izsaukums(QStringLiteral("\\b%1\\s*\\(").arg(sava->vards));
                for (size_t i = 0; i < avoti.size(); ++i)
                    if (avoti[i].second.kods.contains(sava->vards))
                        for (const Funkcija& f : faila(i))
                            if (&f != sava &&
                                izsaukums.match(avoti[i].second.kods.mid(f.no, f.lidz - f.no)).hasMatch())
                                lietotaji.emplace_back(&avoti[i].second, &f);
            }
        } else if (!saraksts.isEmpty()) {
            const QRegularExpression vards(QStringLiteral("\\b%1\\b").arg(saraksts));
            for (const Funkcija& f : savas)
                if (vards.match(a.kods.mid(f.no, f.lidz - f.no)).hasMatch()) lietotaji.emplace_back(&a, &f);
        }
        for (const auto& [kur, f] : lietotaji)
            if (lasaCaurSarakstu(*kur, f->no, f->lidz) && !atslega(*kur, *f))
                return QStringLiteral("listed in %1 and read by %2 through a select list it puts together, "
                                      "never through the key")
                    .arg(saraksts.isEmpty() ? QStringLiteral("a list") : saraksts,
                         f->vards.isEmpty() ? QStringLiteral("a function") : f->vards);
        return {};
    };
    for (const auto& [rel, a] : avoti) {
        ++faili;
        for (auto m = kolonna.globalMatch(a.kods); m.hasNext();) {
            const QRegularExpressionMatch x = m.next();
            ++vietas;
            const QString kas = bezAtslegas(a, x.capturedStart(1), x.captured(1));
            if (!kas.isEmpty())
                bez << QStringLiteral("%1:%2: %3 %4")
                           .arg(rel)
                           .arg(a.kods.left(x.capturedStart(1)).count(QLatin1Char('\n')) + 1)
                           .arg(x.captured(1), kas);
        }
    }
    EXPECT_GT(faili, 500);
    EXPECT_GT(vietas, 40);
    EXPECT_EQ(bez, QStringList());
}

} // namespace
