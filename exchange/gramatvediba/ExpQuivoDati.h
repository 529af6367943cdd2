#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>
#include <QStringList>

class TAtlasesRezultati;
namespace db {
class Connection;
}
struct Lietotajs;

// The choices of the Sorvelt tab's two selection dialogs the steps filter by, each on its own column:
// the document's department, client and client group, the agent on each document table, and for
// transfers the sending and receiving departments.
struct QuivoAtlase {
    db::Condition nodalas;                                              // ISNODALA
    db::Condition klienti;                                              // ISKLIENT
    db::Condition klGrupas;                                             // ISKLGRUPA
    db::Condition agentiSanem, agentiIzrakst, agentiApmaks, agentiAtgr; // <table>.ISAGENTS
    db::Condition nodalasNo;                                            // ISNODALANO
    db::Condition nodalasUz;                                            // ISNODALAUZ
};
QuivoAtlase QuivoAtlaseNo(const TAtlasesRezultati& atlase, const TAtlasesRezultati& atlaseUz);

// The department, client and client-group choices on client document table `t` (joined to N_KLIENT)
// and, when given, that table's agents, with the columns they name.
struct DokumentaAtlase {
    db::Condition nos;
    db::ColumnList kolonnas;
};
DokumentaAtlase KlientaDokumentaAtlase(const QString& t, const db::Condition& nodalas,
                                       const db::Condition& klienti, const db::Condition& klGrupas,
                                       const db::Condition& agenti = {});
inline DokumentaAtlase KlientaDokumentaAtlase(const QString& t, const QuivoAtlase& a,
                                              const db::Condition& agenti = {}) {
    return KlientaDokumentaAtlase(t, a.nodalas, a.klienti, a.klGrupas, agenti);
}

// The document kinds ticked on the Sorvelt tab.
struct QuivoVeidi {
    bool sanemsana = false, apmaksa = false, izrakstisana = false, atgriesana = false, parvietosana = false,
         klienti = false;
    // postings split by goods and by VAT rate: their steps come later; the mark clearing counts them
    bool dalSanem = false, dalIzrakst = false, dalParv = false, dalAtgr = false;
    bool revSanem = false, revIzrakst = false, revAtgr = false;
    // Whether a document kind is ticked: the run then writes the documents' exported marks.
    bool dokumenti() const {
        return sanemsana || apmaksa || izrakstisana || atgriesana || parvietosana || dalSanem || dalIzrakst ||
               dalParv || dalAtgr || revSanem || revIzrakst || revAtgr;
    }
};

// Sets the export mark back to 'F' on the documents of the period and selection of every ticked
// kind, all kinds in one save; returns the tables it cleared, in their order. The department and
// client choices narrow it (for transfers the sending and receiving departments).
QStringList DzestEksportaPazimes(db::Connection& c, const Lietotajs& l, const QDate& no, const QDate& lidz,
                                 const QuivoAtlase& a, const QuivoVeidi& v);
// The operation-log row of each cleared table, on the self-committing connection, once the clearing
// is committed.
void ZurnaletDzestasPazimes(db::Connection& zurnals, const QString& lietotajs, const QStringList& tabulas,
                            const QDate& sodien);

// The window's settings, kept under its registry key "QuivoExp": the folders and options of every tab.
struct QuivoIestatijumi {
    QString QuivoDir, TildesJumisDir, ZalktisDir;
    QString ZalktisUzcen_D, ZalktisUzcen_K, ZalktisPardPVN_D, ZalktisPardPVN_K;
    QString LursoftXmlDir;
    QString TildeSummuFiltrsSumma = QStringLiteral("150");
    bool TildeSummuFiltrsFlag = false;
    QString TildeDimKods = QStringLiteral("10"), TildeDimNos = QStringLiteral("IMPORTS");
    bool TildeBloketPec = false;
    bool TildeParvBezPardC = false;
    bool TildeApmVeidsFlag = false;
    int TildeApmVeids = 0;
    // the firm whose payments the Jumis export does not split into net and VAT (a registry setting)
    QString TildeBezPvnRegNr = QStringLiteral("40000000001");
    // the same for the Zalktis export
    QString ZalktisBezPvnRegNr = QStringLiteral("40000000002");
    bool SorveltXML = false;
    QString Dir1C;
    QString HorizonAdrese = NoklusetaHorizonAdrese();
    QString HorizonUserName, HorizonPasword; // the password plain here, protected in the registry
    bool HorizonSanem = false, HorizonIzrakst = false, HorizonAtgr = false, HorizonKopaArApmaksam = false;

    static QString NoklusetaHorizonAdrese();
};
QString QuivoAtslega();
// Reads the key when it exists (false when not, leaving `i` as it is). A text missing reads as empty;
// a flag missing stops the reading of its group, the rest of the group keeping what `i` holds. An empty
// dimension code and name take "10" and "IMPORTS".
bool LasitQuivoIestatijumus(QuivoIestatijumi& i);
// Writes every value, the password protected; false when the key cannot be opened.
bool RakstitQuivoIestatijumus(const QuivoIestatijumi& i);
