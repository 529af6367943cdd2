/*
 * Writes lines of a stock act and, when a note was given, a log row for each, through two
 * statements kept for the writer's whole life. The constructor fixes the act, user, right and
 * note; ierakstit then binds one line's values per call. It neither starts nor commits a
 * transaction, so the caller's unit decides whether the rows stay.
 */
#include "documents/atlikumi/AktaRinduRakstitajs.h"
#include "common/data/Operacijas.h"
#include "platform/core/Clock.h"
#include <QDateTime>

namespace atlikumi {

namespace {

// An empty optional binds an empty db::Value, which keeps "not given" apart from a real 0.
db::Value arVertiba(const auto& v) {
    return v ? db::Value(*v) : db::Value();
}

} // namespace

// The act is held by reference and must outlive the writer; the user is copied.
AktaRinduRakstitajs::AktaRinduRakstitajs(db::Connection& c, const AktaInfo& a, const Lietotajs& l,
                                         Darbiba darbiba, const QString& piezimes)
    : m_a(a), m_l(l), m_darbiba(darbiba), m_lietotajs(l.LietotajaVards.left(20)), m_piezimes(piezimes),
      m_rinda(
          c, QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, ISSERTIF, ISAGENTS, DAUDZUMS, "
                            "PARD_CENA, IEP_CENA, AUTO_FLAG, IEVDAT, IEVKODS, EDITDAT, EDITKODS) VALUES (:A, "
                            ":P, :S, :AG, :D, :PC, :IC, :AF, :T, :L, :T, :L) RETURNING ISN")),
      m_zurnals(c, OperacijasIevietosana({QStringLiteral("'J'"), QStringLiteral(":L"),
                                          QStringLiteral("CAST('NOW' AS TIMESTAMP)"), QStringLiteral(":D"),
                                          QStringLiteral(":NR"), QStringLiteral("'O_PRATL_PRC'"),
                                          QStringLiteral(":ISN"), QStringLiteral(":PIEZ"),
                                          QStringLiteral(":P"), QStringLiteral("NULL")})) {}

int AktaRinduRakstitajs::ierakstit(const Rinda& r) {
    PrasitTiesibas(m_l, RakstitajaVeids::Inventarizacija, m_darbiba);
    // A certificate of 0 or below is stored as 1.
    m_rinda.setParams({{"A", m_a.isn},
                       {"P", r.prece},
                       {"S", r.sertifikats <= 0 ? 1 : r.sertifikats},
                       {"AG", arVertiba(r.agents)},
                       {"D", arVertiba(r.daudzums)},
                       {"PC", r.pardCena},
                       {"IC", arVertiba(r.iepCena)},
                       {"AF", arVertiba(r.autoFlag)},
                       {"T", core::now()},
                       {"L", m_lietotajs}});
    m_rinda.exec();
    // The new key comes from the RETURNING row, so it is read before close() ends that result.
    const int isn = m_rinda.field(0).asInt();
    m_rinda.close();
    if (!m_piezimes.isEmpty()) {
        m_zurnals.setParams({{"L", m_lietotajs},
                             {"D", QDateTime(m_a.datums, QTime(0, 0))},
                             {"NR", m_a.nr.left(15)},
                             {"ISN", isn},
                             {"PIEZ", m_piezimes},
                             {"P", r.prece}});
        m_zurnals.exec();
    }
    return isn;
}

} // namespace atlikumi
