/*
 * Looks up and edits the posts and members of the own club. Every lookup is a linear search
 * through FirstOf, and edits by id start with such a lookup, so an id that is not found changes
 * nothing. Adding stores a copy, while later changes are made on the shared record itself, so
 * everyone who holds it sees them.
 */
#include "features/club/DanceClubRecords.h"

#include <algorithm>

namespace Common {
namespace {

constexpr uint32_t kLeaderPost = uint32_t(EDanceTroupePostID::EDanceTroupePostID_Leader);
constexpr uint32_t kMemberPost = uint32_t(EDanceTroupePostID::EDanceTroupePostID_Member);

template <class T>
std::shared_ptr<T> FirstOf(const std::vector<std::shared_ptr<T>>& list, auto&& matches) {
    // Skips null entries before dereferencing, so a test passed in can take a plain reference.
    const auto found =
        std::ranges::find_if(list, [&](const std::shared_ptr<T>& entry) { return entry && matches(*entry); });
    return found == list.end() ? nullptr : *found;
}

}  // namespace

bool DanceTroupeInfo::HasMember(uint32_t roleId) const {
    return GetMember(roleId) != nullptr;
}

DanceTroupeMemberPtr DanceTroupeInfo::GetMember(uint32_t roleId) const {
    return FirstOf(m_listMember, [roleId](const DanceTroupeMember& member) { return member.m_nRoleID == roleId; });
}

DanceTroupeMemberPtr DanceTroupeInfo::GetLeaderInfo() const {
    return FirstOf(m_listMember, [](const DanceTroupeMember& member) { return member.m_nPostID == kLeaderPost; });
}

void DanceTroupeInfo::AddMember(const DanceTroupeMember* member) {
    if (!member || HasMember(member->m_nRoleID)) return;
    m_listMember.push_back(member->Create());
}

void DanceTroupeInfo::RemoveMemberById(uint32_t roleId) {
    // Erases by pointer, so exactly the record that was found goes. The local copy keeps it alive
    // until the erase is done.
    if (const DanceTroupeMemberPtr member = GetMember(roleId)) std::erase(m_listMember, member);
}

void DanceTroupeInfo::ResetContribution() {
    for (const DanceTroupeMemberPtr& member : m_listMember) {
        if (member) member->m_nContribute = 0;
    }
}

DanceTroupePostPtr DanceTroupeInfo::GetPostById(uint32_t postId) const {
    return FirstOf(m_listPost, [postId](const DanceTroupePost& post) { return post.m_nID == postId; });
}

bool DanceTroupeInfo::HasPost(uint32_t postId) const {
    return GetPostById(postId) != nullptr;
}

void DanceTroupeInfo::AddPost(const DanceTroupePost* post) {
    if (!post || HasPost(post->m_nID)) return;
    m_listPost.push_back(post->Create());
}

void DanceTroupeInfo::UpdatePost(const DanceTroupePost* post) {
    if (!post) return;
    if (const DanceTroupePostPtr own = GetPostById(post->m_nID)) own->UpdatePost(post);
}

void DanceTroupeInfo::RemovePost(uint32_t postId) {
    const DanceTroupePostPtr post = GetPostById(postId);
    if (!post) return;
    std::erase(m_listPost, post);
    // Without this step the holders would keep the id of a post that GetPostById no longer finds.
    for (const DanceTroupeMemberPtr& member : m_listMember) {
        if (member && member->m_nPostID == postId) member->m_nPostID = kMemberPost;
    }
}

void DanceTroupeInfo::ChangeLeader(uint32_t oldLeader, uint32_t newLeader) {
    // Only the post ids change hands; m_nPostLv of both members stays as it was.
    if (const DanceTroupeMemberPtr old = GetMember(oldLeader)) old->m_nPostID = kMemberPost;
    if (const DanceTroupeMemberPtr leader = GetMember(newLeader)) leader->m_nPostID = kLeaderPost;
}

}  // namespace Common
