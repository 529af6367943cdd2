#include "common/helpers/Teksti.h"

#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

// The 22 Latvian letters: code page 1257 byte, legacy table byte, scale code.
struct TekstiBurts {
    unsigned char cp1257;
    unsigned char vecais;
    unsigned char svari;
};

// The scale code of Ž continues the capitals' alphabetical run (Ū is 212).
constexpr unsigned char tekstiSvaruZ = 213;

constexpr TekstiBurts tekstiBurti[] = {
    {0xC2, 0xB5, 203},          {0xC8, 0xD3, 204}, {0xC7, 0xF0, 205}, {0xCC, 0xF2, 206}, {0xCE, 0xD7, 207},
    {0xCD, 0xF4, 208},          {0xCF, 0xF6, 209}, {0xD2, 0xFC, 210}, {0xD0, 0xD0, 211}, {0xDB, 0xDE, 212},
    {0xDE, 0xF8, tekstiSvaruZ}, {0xE2, 0xC6, 235}, {0xE8, 0xD2, 236}, {0xE7, 0xF1, 237}, {0xEC, 0xD6, 238},
    {0xEE, 0xD8, 239},          {0xED, 0xF3, 240}, {0xEF, 0xF5, 241}, {0xF2, 0xB7, 242}, {0xF0, 0xFD, 243},
    {0xFB, 0xDD, 244},          {0xFE, 0xF7, 245},
};

enum class TekstiTabula { NoVecas, UzVecu, UzSvariem };

QByteArray tekstiParkodet(const QByteArray& teksts, TekstiTabula virziens) {
    unsigned char karte[256];
    for (int i = 0; i < 256; ++i)
        karte[i] = static_cast<unsigned char>(i);
    for (const TekstiBurts& b : tekstiBurti) {
        switch (virziens) {
        case TekstiTabula::UzVecu:
            karte[b.cp1257] = b.vecais;
            break;
        case TekstiTabula::NoVecas:
            karte[b.vecais] = b.cp1257;
            break;
        case TekstiTabula::UzSvariem:
            karte[b.cp1257] = b.svari;
            break;
        }
    }
    QByteArray r(teksts);
    for (char& c : r)
        c = static_cast<char>(karte[static_cast<unsigned char>(c)]);
    return r;
}

QString tekstiUzBlankiem(QString teksts, const QString& zimes) {
    for (QChar& c : teksts)
        if (zimes.contains(c)) c = QLatin1Char(' ');
    return teksts;
}

const QString& tekstiSpeczimes() {
    // Sixteen ASCII characters and the left single quotation mark.
    static const QString z = QStringLiteral("!@#$%^*;|\\=_{}[]") + QChar(0x2018);
    return z;
}

// JSON text of a string with the escapes a JSON writer puts there ("/" written as "\/").
void tekstiJSONVirkne(const QString& s, QString& out) {
    out += QLatin1Char('"');
    for (QChar c : s) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '/':
            out += QStringLiteral("\\/");
            break;
        case '\b':
            out += QStringLiteral("\\b");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\f':
            out += QStringLiteral("\\f");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
}

void tekstiJSONTeksts(const QJsonValue& v, QString& out) {
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out += QStringLiteral("null");
        break;
    case QJsonValue::Bool:
        out += v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case QJsonValue::Double: {
        // Qt's own number text: shortest form that reads back, integers without a fraction.
        const QByteArray a = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
        out += QString::fromUtf8(a.mid(1, a.size() - 2));
        break;
    }
    case QJsonValue::String:
        tekstiJSONVirkne(v.toString(), out);
        break;
    case QJsonValue::Array: {
        out += QLatin1Char('[');
        bool pirmais = true;
        for (const QJsonValue& e : v.toArray()) {
            if (!pirmais) out += QLatin1Char(',');
            pirmais = false;
            tekstiJSONTeksts(e, out);
        }
        out += QLatin1Char(']');
        break;
    }
    case QJsonValue::Object: {
        out += QLatin1Char('{');
        const QJsonObject o = v.toObject();
        bool pirmais = true;
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!pirmais) out += QLatin1Char(',');
            pirmais = false;
            tekstiJSONVirkne(it.key(), out);
            out += QLatin1Char(':');
            tekstiJSONTeksts(it.value(), out);
        }
        out += QLatin1Char('}');
        break;
    }
    }
}

} // namespace

int PozicijaNtais(const QString& dala, const QString& teksts, int n) {
    if (dala.isEmpty()) return 0;
    int kopa = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype p = teksts.indexOf(dala, kopa);
        if (p < 0) return 0;
        kopa = int(p) + 1;
    }
    return kopa;
}

int ApakstekstaSkaits(const QString& teksts, const QString& dala) {
    if (dala.isEmpty()) return 0;
    int skaits = 0;
    for (qsizetype p = teksts.indexOf(dala); p >= 0; p = teksts.indexOf(dala, p + 1))
        ++skaits;
    return skaits;
}

QString AizvietotBurtus(const QString& teksts, const QString& no, const QString& uz) {
    QString r = teksts;
    for (QChar& c : r) {
        const qsizetype p = no.indexOf(c);
        if (p >= 0 && p < uz.size()) c = uz.at(p);
    }
    return r;
}

QString IzlidzinatPaLabi(const QString& teksts, int platums, QChar aizpilde) {
    if (platums < 1) return QString();
    const QChar z = aizpilde.isNull() ? QLatin1Char(' ') : aizpilde;
    return teksts.left(platums).rightJustified(platums, z);
}

QString DalitTekstu(const QString& teksts, int platums, QString& atlikums) {
    if (teksts.size() <= platums) {
        atlikums.clear();
        return teksts;
    }
    const qsizetype tuksums = platums > 1 ? teksts.left(platums - 1).lastIndexOf(QLatin1Char(' ')) : -1;
    if (tuksums < 0) {
        atlikums = teksts.mid(qMax(platums, 0));
        return teksts.left(qMax(platums, 0));
    }
    atlikums = teksts.mid(tuksums + 1);
    return teksts.left(tuksums);
}

QString Atstarpes(int n) {
    return n > 0 ? QString(2 * n, QLatin1Char(' ')) : QString();
}

QVariant DalaNoTeksta(const QString& teksts, int n, int veids, const QString& atdalitajs) {
    const QString sep = atdalitajs.isEmpty() ? QStringLiteral(";") : atdalitajs;
    int beigas = PozicijaNtais(sep, teksts, n);
    if (beigas == 0) beigas = int(teksts.size()) + 1;
    int sakums;
    if (n == 1) {
        sakums = 1;
    } else {
        const int ieprieks = n > 1 ? PozicijaNtais(sep, teksts, n - 1) : 0;
        sakums = ieprieks > 0 ? ieprieks + 1 : beigas;
    }
    const QString lauks = beigas > sakums ? teksts.mid(sakums - 1, beigas - sakums) : QString();
    if (veids == 1) return lauks;
    if (veids == 2) {
        QString s = lauks;
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        return core::toNumber(s.trimmed(), 0);
    }
    return QVariant();
}

QString Transliteret(const QString& teksts) {
    static const QString no = QStringLiteral("ĀāČčĒēĢģĪīĶķĻļŅņŠšŪūŽž"
                                             "АаБбВвГгДдЕеЁёЖжЗзИиЙйКкЛлМмНнОоПпРрСс"
                                             "ТтУуФфХхЦцЧчШшЩщЪъЫыЬьЭэЮюЯя/");
    static const QString uz = QStringLiteral("AaCcEeGgIiKkLlNnSsUuZz"
                                             "AaBbVvGgDdEeJjZzZzIiIiKkLlMmNnOoPpRrSs"
                                             "TtUuFfHhCcCcSsSs--Ii--EeJjJj-");
    return AizvietotBurtus(teksts, no, uz);
}

QByteArray ParkodetNo1257(const QByteArray& teksts) {
    return tekstiParkodet(teksts, TekstiTabula::UzVecu);
}

QByteArray Parkodet1257(const QByteArray& teksts) {
    return tekstiParkodet(teksts, TekstiTabula::NoVecas);
}

QByteArray ParkodetSvaruTekstu(const QByteArray& teksts) {
    return tekstiParkodet(teksts, TekstiTabula::UzSvariem);
}

QString TekstsKodos(const QByteArray& teksts) {
    QString r;
    for (char c : teksts)
        r += QString::number(int(static_cast<signed char>(c)) + 6000) + QLatin1Char(',');
    return r;
}

QString XMLElementaVertiba(const QString& xml, const QString& tags, int n) {
    QString atv, aizv;
    if (tags.startsWith(QLatin1Char('<'))) {
        atv = tags;
        aizv = QStringLiteral("</") + tags.mid(1);
    } else {
        atv = QLatin1Char('<') + tags + QLatin1Char('>');
        aizv = QStringLiteral("</") + tags + QLatin1Char('>');
    }
    const int poz = PozicijaNtais(atv, xml, n);
    if (poz == 0) return QString();
    const qsizetype sakums = poz - 1 + atv.size();
    qsizetype beigas = xml.indexOf(aizv, sakums);
    if (beigas < 0) beigas = xml.indexOf(QStringLiteral("</"), sakums);
    if (beigas < 0) beigas = xml.size();
    QString v = xml.mid(sakums, beigas - sakums);
    if (v.startsWith(QStringLiteral("<![CDATA["))) {
        v.remove(0, 9);
        v.chop(3);
    }
    return v;
}

QString XMLEntitijas(QString r) {
    r.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    r.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    r.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    r.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    r.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return r;
}

QString XMLAizsargat(const QString& teksts) {
    return XMLEntitijas(XMLSpeczimesUzBlankiem(teksts));
}

QString XMLSpeczimesUzBlankiem(const QString& teksts) {
    return tekstiUzBlankiem(teksts, tekstiSpeczimes());
}

QString VarduSakumburtiLieli(const QString& teksts) {
    QString r;
    r.reserve(teksts.size());
    bool sakums = true;
    for (QChar ch : teksts) {
        // a one-character case mapping may grow (ß to SS): its first character keeps the length
        if (sakums && ch.isLetter()) {
            r += QString(ch).toUpper().at(0);
            sakums = false;
            continue;
        }
        r += QString(ch).toLower().at(0);
        if (ch == QLatin1Char('\t') || ch == QLatin1Char(' ') || ch == QLatin1Char('-') ||
            ch == QLatin1Char('.'))
            sakums = true;
    }
    return r;
}

QString AizvietotSpeczimes(const QString& teksts) {
    return tekstiUzBlankiem(teksts, tekstiSpeczimes() + QStringLiteral("&<>'\""));
}

QString XMLAtkodet(const QString& teksts) {
    // One pass, so that "&amp;lt;" comes back as "&lt;" and not as "<".
    static const struct {
        const char* vieniba;
        char zime;
    } vienibas[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '\''}, {"&apos;", '\''}};
    QString r;
    r.reserve(teksts.size());
    for (qsizetype i = 0; i < teksts.size(); ++i) {
        bool atrasts = false;
        if (teksts.at(i) == QLatin1Char('&')) {
            for (const auto& v : vienibas) {
                const QLatin1StringView s(v.vieniba);
                if (QStringView(teksts).mid(i).startsWith(s)) {
                    r += QLatin1Char(v.zime);
                    i += s.size() - 1;
                    atrasts = true;
                    break;
                }
            }
        }
        if (!atrasts) r += teksts.at(i);
    }
    return r;
}

QString JSONVertiba(const QJsonValue& vertiba) {
    if (vertiba.isUndefined()) throw core::Error(QStringLiteral("JSON vērtība nav atrasta"));
    if (vertiba.isNull()) return QString();
    QString t;
    tekstiJSONTeksts(vertiba, t);
    if (t.startsWith(QLatin1Char('"'))) return t.mid(1, t.size() - 2);
    return t;
}

QString JSONVertiba(const QJsonObject& objekts, const QString& nosaukums) {
    if (!objekts.contains(nosaukums))
        throw core::Error(QStringLiteral("JSON laukums \"%1\" nav atrasts").arg(nosaukums));
    return JSONVertiba(objekts.value(nosaukums));
}

void SadalitXMLRindas(QStringList& rindas) {
    QStringList rez;
    QString buf;
    qsizetype poz = 0, aizv = -2; // -2: not searched yet
    int nakama = 0;
    const auto pievienot = [&rez](const QString& dala) {
        if (!dala.trimmed().isEmpty()) rez << dala;
    };
    while (true) {
        if (poz >= buf.size()) {
            if (nakama >= rindas.size()) break;
            buf = rindas.at(nakama++);
            poz = 0;
            aizv = -2;
            continue;
        }
        // Cut up to the ">" of the first closing tag, else after the first ">". The closing tag's place
        // is kept between cuts, so a long line without one is searched once.
        if (aizv != -1 && aizv < poz) aizv = buf.indexOf(QLatin1String("</"), poz);
        const qsizetype beigas = buf.indexOf(QLatin1Char('>'), aizv >= 0 ? aizv : poz);
        if (beigas < 0) {
            if (nakama >= rindas.size()) {
                pievienot(buf.mid(poz));
                break;
            }
            // Join lines up to the next one holding a ">", searching only the joined lines.
            buf.remove(0, poz);
            poz = 0;
            aizv = -2;
            while (nakama < rindas.size()) {
                const QString& l = rindas.at(nakama++);
                buf += l;
                if (l.contains(QLatin1Char('>'))) break;
            }
            continue;
        }
        pievienot(buf.mid(poz, beigas + 1 - poz));
        poz = beigas + 1;
    }
    rindas = rez;
}

QString TekstsPecTaga(const QString& rinda, const QString& tags, const QString& lidz) {
    const qsizetype i = rinda.indexOf(tags);
    if (i < 0) return QString();
    const qsizetype sak = i + tags.size();
    const qsizetype beig = rinda.indexOf(lidz, sak);
    return rinda.mid(sak, beig < 0 ? -1 : beig - sak);
}

QString XMLElementaTeksts(const QStringList& rindas, const QString& elements, int n,
                          const QString& apaksElements, int m) {
    const QString atv = QLatin1Char('<') + elements + QLatin1Char('>');
    int atrasts = 0;
    qsizetype i = 0;
    for (; i < rindas.size(); ++i)
        if (rindas.at(i).contains(atv) && ++atrasts == n) break;
    if (n < 1 || i >= rindas.size()) return QString();
    if (apaksElements.isEmpty()) return TekstsPecTaga(rindas.at(i), atv, QStringLiteral("</"));
    const QString aizv = QStringLiteral("</") + elements + QLatin1Char('>');
    const QString apaks = QLatin1Char('<') + apaksElements + QLatin1Char('>');
    int k = 0;
    for (qsizetype j = i; j < rindas.size(); ++j) {
        if (rindas.at(j).contains(aizv)) break;
        if (rindas.at(j).contains(apaks) && ++k == m)
            return TekstsPecTaga(rindas.at(j), apaks, QStringLiteral("</"));
    }
    return QString();
}
