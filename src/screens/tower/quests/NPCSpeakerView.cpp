/*
 * Gives the guide speaker a fixed list of lines. The base's index maps straight into the list, and
 * any index outside it ends the dialogue.
 */
#include "screens/tower/quests/NPCSpeakerView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"

POPUP_CLASS_REGISTER_WITH(NPCSpeakerView, [] {
    auto speaker = NPCSpeakerView::init();
    speaker->setupWithSentences({"…"});
    return speaker;
});

void NPCSpeakerView::setupWithSentences(std::vector<std::string> sentences)
{
    _sentences = std::move(sentences);
    placeNpc();
}

std::optional<std::string> NPCSpeakerView::sentenceAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(_sentences.size())) return std::nullopt;
    return _sentences[index];
}
