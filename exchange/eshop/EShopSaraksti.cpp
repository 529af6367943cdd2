#include "exchange/eshop/EShopSaraksti.h"
#include "common/helpers/Teksti.h"
#include "exchange/eshop/EShopFtp.h"
#include "platform/db/Query.h"

namespace {

QString tabi(int n) {
    return QString(n, QLatin1Char('\t'));
}

// One list: the declaration, the root line, the rows' lines, the root's end.
SarakstaFails saraksts(db::Connection& c, db::Transaction& tr, bool utf8, const QDateTime& tagad, const char* vards,
                       const char* pirms, const char* pec, const char* sakne, const char* sql, const char* etikete,
                       bool atstarpe, const std::function<void(const db::Query&, QStringList&)>& mezgls,
                       const std::function<void(const QString&)>& statuss) {
    SarakstaFails f{QLatin1String(vards), QString::fromUtf8(pirms), QString::fromUtf8(pec), {}};
    f.rindas << XmlGalva(utf8)
             << QLatin1Char('<') + QLatin1String(sakne) + QStringLiteral(" date='") + DatumsLaiks(tagad) +
                    (atstarpe ? QStringLiteral("' >") : QStringLiteral("'>"));
    db::Query q(c, QLatin1String(sql), &tr);
    int skaits = 0; // the count first, as the status line shows it
    for (q.open(); !q.eof(); q.next())
        ++skaits;
    int n = 0;
    for (q.open(); !q.eof(); q.next()) {
        if (statuss) statuss(QString::fromUtf8(etikete) + QString::number(++n) + QLatin1Char('/') + QString::number(skaits));
        mezgls(q, f.rindas);
    }
    f.rindas << QStringLiteral("</") + QLatin1String(sakne) + QLatin1Char('>');
    return f;
}

QString a(const db::Query& q, int i) {
    return XMLAizsargat(q.field(i).asString());
}

void valoda(QStringList& r, const QString& lat) {
    r << tabi(2) + QStringLiteral("<language>") << tabi(3) + QStringLiteral("<lat>") + lat + QStringLiteral("</lat>")
      << tabi(3) + QStringLiteral("<est></est>") << tabi(3) + QStringLiteral("<lit></lit>")
      << tabi(2) + QStringLiteral("</language>");
}

} // namespace

void MazieSaraksti(db::Connection& c, bool utf8, const std::function<QDateTime()>& tagad,
                   const std::function<void(const QString&)>& statuss,
                   const std::function<void(SarakstaFails&)>& katrs) {
    db::Transaction tr(c, db::Transaction::Kind::ReadOnlySnapshot);
    tr.start();
    struct {
        const std::function<void(SarakstaFails&)>& k;
        void push_back(SarakstaFails f) { k(f); }
    } r{katrs};
    r.push_back(saraksts(
        c, tr, utf8, tagad(), "WWW_Masina.XML", "Sagatavoju mašīnu sarakstu...", "Mašīnu saraksta sagatavošana OK",
        "cars", "SELECT ISN, GNOS, VALSTS_NR, PIEKEBES_NR, VADITAJS, REGNR FROM N_MASINA ORDER BY ISN", "Mašīnas ",
        true,
        [](const db::Query& q, QStringList& l) {
            l << tabi(1) + QStringLiteral("<node id='") + q.field(0).asString() + QStringLiteral("'>");
            valoda(l, a(q, 1));
            l << tabi(2) + QStringLiteral("<parameters>")
              << tabi(3) + QStringLiteral("<valsts_nr>") + a(q, 2) + QStringLiteral("</valsts_nr>")
              << tabi(3) + QStringLiteral("<piekabes_nr>") + a(q, 3) + QStringLiteral("</piekabes_nr>")
              << tabi(3) + QStringLiteral("<vaditajs>") + a(q, 4) + QStringLiteral("</vaditajs>")
              << tabi(3) + QStringLiteral("<regno>") + a(q, 5) + QStringLiteral("</regno>")
              << tabi(2) + QStringLiteral("</parameters>") << tabi(1) + QStringLiteral("</node>");
        },
        statuss));
    r.push_back(saraksts(c, tr, utf8, tagad(), "WWW_Papildgrup1.XML", "Sagatavoju 1. papildgrupu sarakstu...",
                         "1. papildgrupu saraksta sagatavošana OK", "papildgrup_1",
                         "SELECT ISN, ISPARENT, GNOS FROM N_PAPILDGRUP1 ORDER BY ISPARENT, ISN, GNOS",
                         "1. Preču papildgrupa ", false,
                         [](const db::Query& q, QStringList& l) {
                             l << tabi(1) + QStringLiteral("<node id='") + q.field(0).asString() +
                                      QStringLiteral("' id_paren='") + QString::number(q.field(1).asInt()) +
                                      QStringLiteral("'>");
                             valoda(l, a(q, 2));
                             l << tabi(1) + QStringLiteral("</node>");
                         },
                         statuss));
    const auto plakans = [](const db::Query& q, QStringList& l) {
        l << tabi(1) + QStringLiteral("<node id='") + q.field(0).asString() + QStringLiteral("'>");
        valoda(l, a(q, 1));
        l << tabi(1) + QStringLiteral("</node>");
    };
    r.push_back(saraksts(c, tr, utf8, tagad(), "WWW_Papildgrup2.XML", "Sagatavoju 2. papildgrupu sarakstu...",
                         "2. papildgrupu saraksta sagatavošana OK", "papildgrup_2",
                         "SELECT ISN, GNOS FROM N_PAPILDGRUP2 ORDER BY ISN, GNOS", "2. Preču papildgrupa ", false,
                         plakans, statuss));
    r.push_back(saraksts(c, tr, utf8, tagad(), "WWW_Papildgrup3.XML", "Sagatavoju 3. papildgrupu sarakstu...",
                         "3. papildgrupu saraksta sagatavošana OK", "papildgrup_3",
                         "SELECT ISN, GNOS FROM N_PAPILDGRUP3 ORDER BY ISN, GNOS", "3. Preču papildgrupa ", false,
                         plakans, statuss));
    r.push_back(saraksts(
        c, tr, utf8, tagad(), "WWW_Agents.XML", "Sagatavoju aģentu...", "Aģentu saraksta sagatavošana OK", "agents",
        "SELECT ISN, GNOS, KODS, MAIL, TELEFONS, BLOKETS, VARDS_UZV FROM N_AGENTS", "Aģenti ", false,
        [](const db::Query& q, QStringList& l) {
            l << tabi(1) + QStringLiteral("<node id='") + q.field(0).asString() + QStringLiteral("'>")
              << tabi(1) + QStringLiteral("<code>") + a(q, 2) + QStringLiteral("</code>")
              << tabi(1) + QStringLiteral("<e_mail>") + a(q, 3) + QStringLiteral("</e_mail>")
              << tabi(1) + QStringLiteral("<phone>") + a(q, 4) + QStringLiteral("</phone>")
              << tabi(1) + QStringLiteral("<blocked>") + a(q, 5) + QStringLiteral("</blocked>")
              << tabi(1) + QStringLiteral("<name>") + a(q, 6) + QStringLiteral("</name>");
            valoda(l, a(q, 1));
            l << tabi(1) + QStringLiteral("</node>");
        },
        statuss));
}
