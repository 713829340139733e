# The features and the features that each uses: a feature's sources include from the layers below the features, from
# its own folder, from the features that it names here and from what those use in turn, and from nothing else. An
# include of another feature is a file that is not found until its use is declared here, and no two features may use
# each other, however far round: the configure fails naming them. What to do instead is in docs/architecture.md.
#
# The dance is a feature like the others, in src/dance: the round uses the room and the player, and the room's windows
# and the party's start it.

add_feature(activity USES bag battlepass friend function hud login mail mall player task vip)
add_feature(attainment USES bag player room)
add_feature(bag USES player)
add_feature(battlepass USES activity bag function luckyclub player task vip)
add_feature(bgm)
add_feature(chat USES bag bgm friend hud login mall player vip)
add_feature(club USES bag chat friend hud login luckyclub mall pet player rank room sdk settings task vip)
add_feature(dance FOLDER src/dance USES activity bag bgm friend player room settings vip)
add_feature(family USES bag chat friend mall player room vip)
add_feature(fishing USES bag club mall player room)
add_feature(friend USES mail player)
add_feature(function USES login player)
add_feature(guide USES bag dance player traincamp)
add_feature(hud USES bag function login player)
add_feature(login USES bgm player sdk)
add_feature(luckyclub USES bag family friend hud login mall player vip)
add_feature(mail USES bag player)
add_feature(mall USES bag friend function player vip)
add_feature(party USES bag chat dance friend function mall pet player room task)
add_feature(pet USES bag friend hud luckyclub mall player room)
add_feature(player USES bgm sdk)
add_feature(rank USES bag player)
add_feature(reddot)
add_feature(room USES bag bgm chat dance friend function hud login mall player settings)
add_feature(sdk)
add_feature(settings USES login player sdk)
add_feature(task USES bag function player)
add_feature(traincamp USES bag dance friend hud login luckyclub player room sdk)
add_feature(vip USES activity bag function hud login player sdk)
add_feature(yacht USES bag club dance hud room)

# The uses that still close a loop, each to be cut: `user->used` is left out of the order that the configure keeps
# while it is listed here. This list only shrinks. Cutting one of them, take it off the list and out of its feature's
# uses above; the configure fails on a listed use that is no longer declared or no longer closes a loop, and on a
# loop that no listed use is in.
feature_uses_to_cut(
    activity->battlepass
    dance->room
    vip->activity
)
