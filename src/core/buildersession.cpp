// SPDX-License-Identifier: MIT
#include "core/buildersession.h"

#include "core/textrules.h"
#include "core/vocabulary.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <span>

namespace zol::builder {

namespace {

using B = Option;

constexpr B kActivityGroup[] = {B::Statement, B::Question, B::Answer};
constexpr B kQuestionTypeGroup[] = {B::GeneralQuestion, B::PartialIQuestion, B::PartialIIQuestion};
constexpr B kSubjectGroup[] = {B::SubjectFirst, B::SubjectSecond, B::SubjectThird,
                               B::SubjectFormal};
constexpr B kIndirectObjectGroup[] = {B::IndirectFirst, B::IndirectSecond, B::IndirectThird,
                                      B::IndirectFormal};

std::span<const B> groupOf(B button) {
    for (std::span<const B> group :
         {std::span<const B>(kActivityGroup), std::span<const B>(kQuestionTypeGroup),
          std::span<const B>(kSubjectGroup), std::span<const B>(kIndirectObjectGroup)}) {
        if (std::find(group.begin(), group.end(), button) != group.end())
            return group;
    }
    return {};
}

} // namespace

BuilderSession::BuilderSession(RandomSource* random) : m_random(random) {
    Outcome ignored;
    selectOption(B::Statement, ignored);
    selectOption(B::SubjectThird, ignored);
    selectOption(B::IndirectThird, ignored);
    // Ready, still hidden, for the first wrong answer.
    m_view.message = texts::kWrongAnswer.toString();
}

RandomSource& BuilderSession::random() const {
    return m_random ? *m_random : defaultRandom();
}

OptionView& BuilderSession::option(Option button) {
    return m_view.options[static_cast<std::size_t>(button)];
}

bool BuilderSession::isUsed(int sentenceIndex) const {
    return sentenceIndex >= 0 && sentenceIndex < kSentenceCount &&
           m_used[static_cast<std::size_t>(sentenceIndex)];
}

Outcome BuilderSession::click(Option button) {
    Outcome out;
    selectOption(button, out);
    return out;
}

void BuilderSession::selectOption(Option button, Outcome& out) {
    if (!option(button).enabled)
        return; // a disabled option cannot be clicked
    for (B member : groupOf(button))
        option(member).selected = member == button;
    switch (button) {
    case B::Statement: m_activity = Activity::Statement; break;
    case B::Question: m_activity = Activity::Question; break;
    case B::Answer: m_activity = Activity::Answer; break;
    case B::GeneralQuestion: m_questionType = QuestionType::General; break;
    case B::PartialIQuestion: m_questionType = QuestionType::PartialI; break;
    case B::PartialIIQuestion: m_questionType = QuestionType::PartialII; break;
    case B::SubjectFirst: m_subject = Subject::First; break;
    case B::SubjectSecond: m_subject = Subject::Second; break;
    case B::SubjectThird: m_subject = Subject::Third; break;
    case B::SubjectFormal: m_subject = Subject::Formal; break;
    case B::IndirectFirst: m_indirectObject = IndirectObject::First; break;
    case B::IndirectSecond: m_indirectObject = IndirectObject::Second; break;
    case B::IndirectThird: m_indirectObject = IndirectObject::Third; break;
    case B::IndirectFormal: m_indirectObject = IndirectObject::Formal; break;
    }
    runClickAction(button, out);
}

void BuilderSession::runClickAction(Option button, Outcome& out) {
    const auto offer = [this](std::span<const B> buttons, bool enabled) {
        for (B b : buttons) {
            option(b).enabled = enabled;
            if (!enabled)
                option(b).selected = false;
        }
    };
    switch (button) {
    case B::Statement:
        // A statement has no question type; every subject makes a statement.
        offer(kQuestionTypeGroup, false);
        m_questionType = QuestionType::None;
        offer(kSubjectGroup, true);
        resetBuilder();
        return;
    case B::Question:
        // The learner asks: never of himself, so 1/11 goes and tú is addressed first.
        resetBuilder();
        offer(kQuestionTypeGroup, true);
        selectOption(B::GeneralQuestion, out);
        offer(std::array{B::SubjectFirst}, false);
        offer(std::array{B::SubjectSecond, B::SubjectThird, B::SubjectFormal}, true);
        selectOption(B::SubjectSecond, out);
        return;
    case B::Answer:
        // The learner answers a question put to him: as yo/nosotros or about the picture.
        offer(kQuestionTypeGroup, true);
        selectOption(B::GeneralQuestion, out);
        offer(std::array{B::SubjectSecond, B::SubjectFormal}, false);
        offer(std::array{B::SubjectFirst}, true);
        selectOption(B::SubjectFirst, out);
        offer(std::array{B::SubjectThird}, true);
        resetBuilder();
        return;
    case B::GeneralQuestion:
    case B::PartialIQuestion:
    case B::PartialIIQuestion: resetBuilder(); return;
    case B::SubjectFirst:
    case B::SubjectSecond:
    case B::SubjectThird:
    case B::SubjectFormal:
    case B::IndirectFirst:
    case B::IndirectSecond:
    case B::IndirectThird:
    case B::IndirectFormal:
        resetBuilder();
        setMarkers(button);
        return;
    }
}

void BuilderSession::setMarkers(Option button) {
    const auto marker = [](B b) -> QString {
        switch (b) {
        case B::SubjectFirst:
        case B::IndirectFirst: return QStringLiteral("1 / 1 1");
        case B::SubjectSecond:
        case B::IndirectSecond: return QStringLiteral("2 / 2 2");
        case B::SubjectFormal:
        case B::IndirectFormal: return QStringLiteral("Ud./Uds.");
        default: return QString(); // the person of the picture needs no marker
        }
    };
    const QString text = marker(button);
    if (std::find(std::begin(kSubjectGroup), std::end(kSubjectGroup), button) !=
        std::end(kSubjectGroup)) {
        m_view.subjectMarker = text;
        m_view.subjectMarkerShown = !text.isEmpty();
    } else {
        m_view.indirectMarker = text;
        m_view.indirectMarkerShown = !text.isEmpty();
        if (!text.isEmpty())
            m_view.indirectMarkerRecoloured = true;
    }
}

Outcome BuilderSession::start() {
    Outcome out;
    newSentence(out);
    return out;
}

BuilderSession::Presented BuilderSession::newSentence(Outcome& out) {
    // Everything is drawn and built first, so that a combination that cannot be built at all
    // leaves the window as it was.
    const bool firstDraw = m_runCount < 1;
    const int index = firstDraw ? drawIndex(random(), 0, kSentenceCount) : m_sentenceIndex;
    const Interrogative interrogative =
        drawInterrogative(m_activity, m_questionType, m_subject, random());
    const std::optional<PreparedSentence> prepared = prepareSentence(
        {index, m_activity, m_questionType, m_subject, m_indirectObject, interrogative});
    if (!prepared)
        return Presented::Failed;

    m_view.solution1.clear();
    m_view.message.clear();
    m_view.solution2.clear();
    m_prepared = PreparedSentence{};
    if (firstDraw) {
        // A run starts with all eight pictures to come, also after a run cut short by the model.
        m_used.fill(false);
        m_sentenceIndex = index;
        m_view.pictureId = vocabulary()[static_cast<std::size_t>(index)].pictureId;
        m_used[static_cast<std::size_t>(index)] = true;
        m_runCount = 1;
    }
    m_interrogative = interrogative;
    if (prepared->refused) {
        refuse(out);
        return Presented::Refused;
    }
    m_prepared = *prepared;

    m_view.questionLineShown = m_activity == Activity::Answer;
    m_view.questionLine = m_view.questionLineShown ? m_prepared.questionShown : QString();
    if (m_activity == Activity::Question && m_questionType == QuestionType::PartialII) {
        m_view.prompt = interrogativePrompt(m_interrogative);
        m_view.promptColour = interrogativeColour(m_activity, m_interrogative);
        m_view.promptShown = true;
    }

    m_view.answerBoxShown = true;
    out.focusAnswerBox = true;
    m_view.answerText.clear();
    m_view.messageShown = false;
    m_view.solution1Shown = false;
    m_view.solution2Shown = false;
    m_view.checkButtonShown = true;
    m_view.solutionButtonShown = true;
    fillSolutionLines();
    m_state = State::Presenting;
    return Presented::Shown;
}

void BuilderSession::fillSolutionLines() {
    m_view.solution1 = learnerForm(m_prepared.forms.answerMain, m_activity == Activity::Question);
    m_view.solution2 = learnerForm(m_prepared.forms.answerAltB, false);
}

Outcome BuilderSession::check() {
    Outcome out;
    if (m_state != State::Presenting || !m_view.checkButtonShown)
        return out;
    const QString answer = trimSpaces(collapseSpaces(m_view.answerText));
    m_view.answerText = answer;
    if (!m_prepared.questionMode) {
        if (answer.isEmpty())
            return out;
        // The corrected capital is shown and confirmed by the next Enter, not judged now.
        const QString capitalised = withCapitalInitial(answer);
        if (capitalised != answer) {
            m_view.answerText = capitalised;
            beep(out);
            return out;
        }
    }
    if (m_prepared.expectedForms().contains(answer))
        accept(out);
    else
        reject(out);
    return out;
}

void BuilderSession::accept(Outcome& out) {
    m_view.solution1.clear();
    m_view.solution2.clear();
    m_prepared.forms.answerMain.clear();
    drawNextSentence(out);
}

void BuilderSession::reject(Outcome& out) {
    beep(out);
    m_view.message = texts::kWrongAnswer.toString();
    m_view.messageShown = true;
    out.caretToEnd = true;
}

void BuilderSession::drawNextSentence(Outcome& out) {
    // Each picture of a run is marked used as it is drawn, so the run has one left until it has
    // shown all eight.
    if (m_runCount >= kSentenceCount) {
        beep(out);
        message(out, MessageIcon::None, texts::kEndOfRunTitle, texts::kEndOfRun);
        resetBuilder();
        return;
    }
    const int index = drawNotDone(random(), 0, kSentenceCount,
                                  [this](int candidate) { return isUsed(candidate); });

    m_sentenceIndex = index;
    m_view.pictureId = vocabulary()[static_cast<std::size_t>(index)].pictureId;
    m_used[static_cast<std::size_t>(index)] = true;
    ++m_runCount;
    m_view.answerText.clear();
    m_view.solution1Shown = false;
    m_view.solution2Shown = false;
    m_view.messageShown = false;
    newSentence(out);
}

Outcome BuilderSession::showSolution() {
    Outcome out;
    if (m_state != State::Presenting || !m_view.solutionButtonShown)
        return out;
    m_view.solution1Shown = true;
    if (m_activity == Activity::Answer) {
        m_view.solution2Shown = true;
        m_view.messageShown = true;
    }
    fillSolutionLines();
    out.focusAnswerBox = true;
    return out;
}

Outcome BuilderSession::showModel() {
    Outcome out;
    const int runCount = m_runCount;
    const int sentenceIndex = m_sentenceIndex;
    // Sentence 1 is shown without a draw.
    m_runCount = 1;
    m_sentenceIndex = 0;
    switch (newSentence(out)) {
    case Presented::Shown: break;
    case Presented::Refused: return out;
    case Presented::Failed:
        // Nothing could be built: the window stays as it was.
        m_runCount = runCount;
        m_sentenceIndex = sentenceIndex;
        return out;
    }
    m_view.checkButtonShown = false;
    m_view.solutionButtonShown = false;
    m_view.pictureId = vocabulary()[0].pictureId;
    if (!m_prepared.questionText.isEmpty())
        m_view.questionLine = learnerForm(m_prepared.questionText, m_activity == Activity::Answer);
    m_view.answerText = learnerForm(m_prepared.forms.answerMain, m_activity == Activity::Question);
    m_view.solution1 = m_view.answerText;
    if (m_activity == Activity::Answer && m_questionType == QuestionType::General) {
        // The short answer without the pronoun for the thing given.
        m_view.solution2 = learnerForm(m_prepared.forms.answerAltA, false);
        m_view.solution2Shown = true;
    }
    m_runCount = 0; // the next Comenzar starts a run with a fresh draw
    m_state = State::Model;
    return out;
}

void BuilderSession::typingKeyPressed() {
    m_view.solution1Shown = false;
    m_view.solution2Shown = false;
}

QString BuilderSession::wordListText() const {
    const SentenceWords& words = vocabulary()[static_cast<std::size_t>(m_sentenceIndex)];
    return QStringLiteral("Las palabras de la oración son:\r\n") + QString(9, u' ') +
           words.wordList.toString();
}

void BuilderSession::refuse(Outcome& out) {
    message(out, MessageIcon::Warning, texts::kRefusalTitle, texts::kRefusal);
    resetBuilder();
}

void BuilderSession::resetBuilder() {
    m_view.answerBoxShown = false;
    m_view.checkButtonShown = false;
    m_view.solutionButtonShown = false;
    m_view.questionLine.clear();
    m_view.questionLineShown = false;
    m_view.pictureId = 0;
    m_view.solution1Shown = false;
    m_view.solution2.clear();
    m_view.message.clear();
    m_view.solution1.clear();
    // An emptied message line is hidden too: idle shows only the options and the frame.
    m_view.messageShown = false;
    m_interrogative = Interrogative::None;
    m_view.solution2Shown = false;
    m_view.prompt.clear();
    m_view.promptShown = false;
    m_runCount = 0;
    m_prepared = PreparedSentence{};
    m_used.fill(false);
    m_state = State::Idle;
}

void BuilderSession::beep(Outcome& out) const {
    out.notices.push_back({Notice::Kind::Beep, MessageIcon::None, {}, {}, m_view});
}

void BuilderSession::message(Outcome& out, MessageIcon icon, QStringView title,
                             QStringView text) const {
    out.notices.push_back({Notice::Kind::Message, icon, title.toString(), text.toString(), m_view});
}

} // namespace zol::builder
