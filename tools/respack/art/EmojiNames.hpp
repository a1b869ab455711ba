/*
 * Names single Unicode code points so the level themes can list pictures by subject. One char32_t
 * holds one code point, so a picture built from a sequence, or one that needs a variation selector
 * after it, cannot be expressed here. LevelThemes.cpp opens the namespace and sorts the names into
 * items to find, decoys and coverings, and paintForest also draws one of them straight into its
 * background. A picture is defined once, under the first level that uses it; later levels share
 * that definition, so changing a code point here changes it in every level that lists the name.
 */
#pragma once

// The emoji pictures the pack draws, by what they show, so that a theme reads as a list of things rather
// than of code points.

namespace respack::emoji {

// First used by the garden level.
inline constexpr char32_t kSnail = U'\U0001F40C';
inline constexpr char32_t kMushroom = U'\U0001F344';
inline constexpr char32_t kLadybird = U'\U0001F41E';
inline constexpr char32_t kCarrot = U'\U0001F955';
inline constexpr char32_t kButterfly = U'\U0001F98B';
inline constexpr char32_t kBee = U'\U0001F41D';
inline constexpr char32_t kSunflower = U'\U0001F33B';
inline constexpr char32_t kFrog = U'\U0001F438';
inline constexpr char32_t kStrawberry = U'\U0001F353';
inline constexpr char32_t kBucket = U'\U0001FAA3';
// Shared by three levels: a decoy in the upper band of the garden, the beach and the forest, where
// the sky is painted.
inline constexpr char32_t kBird = U'\U0001F426';
// A leaf blown by the wind, both decoy and covering in the garden. The neighbouring 1F341 and
// 1F342 are the autumn leaves kMapleLeaf and kFallenLeaf of the forest, so a slip in the last
// digit still gives a believable leaf.
inline constexpr char32_t kFlutteringLeaf = U'\U0001F343';
inline constexpr char32_t kCherryBlossom = U'\U0001F338';
inline constexpr char32_t kTulip = U'\U0001F337';
inline constexpr char32_t kRose = U'\U0001F339';
// Six flowers stand in a row from 1F337 to 1F33C, and a wrong last digit still shows a flower:
// 1F338 is kCherryBlossom, 1F33B is kSunflower, which the garden asks the player to find, and
// 1F33C is this plain one.
inline constexpr char32_t kBlossom = U'\U0001F33C';
// Decoy and covering in the garden, the forest and the sea bed alike, so a new code point here has
// to suit all three.
inline constexpr char32_t kHerb = U'\U0001F33F';
inline constexpr char32_t kClover = U'\U0001F340';
inline constexpr char32_t kPottedPlant = U'\U0001FAB4';
inline constexpr char32_t kSeedling = U'\U0001F331';
// The most widely shared decoy: garden, beach, forest, sea bed and space. The last two also use it
// as a covering.
inline constexpr char32_t kRock = U'\U0001FAA8';
inline constexpr char32_t kHibiscus = U'\U0001F33A';
inline constexpr char32_t kLettuce = U'\U0001F96C';
// The whole animal; the rabbit's face is another code point. Used again as a decoy in the winter
// level.
inline constexpr char32_t kRabbit = U'\U0001F407';

// First used by the kitchen level.
inline constexpr char32_t kFryingPan = U'\U0001F373';
inline constexpr char32_t kSpoon = U'\U0001F944';
inline constexpr char32_t kCheese = U'\U0001F9C0';
inline constexpr char32_t kDoughnut = U'\U0001F369';
inline constexpr char32_t kPretzel = U'\U0001F968';
inline constexpr char32_t kCupcake = U'\U0001F9C1';
inline constexpr char32_t kBanana = U'\U0001F34C';
inline constexpr char32_t kEgg = U'\U0001F95A';
inline constexpr char32_t kTeapot = U'\U0001FAD6';
inline constexpr char32_t kPizza = U'\U0001F355';
// Unicode calls this one canned food. With kBaguette and kBread it is both decoy and covering in
// the kitchen.
inline constexpr char32_t kTin = U'\U0001F96B';
inline constexpr char32_t kHoneyPot = U'\U0001F36F';
inline constexpr char32_t kSaltShaker = U'\U0001F9C2';
inline constexpr char32_t kSakeBottle = U'\U0001F376';
inline constexpr char32_t kGlassOfMilk = U'\U0001F95B';
// By default Unicode shows this character as plain text, as it does kSunglasses, kMantelClock,
// kOldKey and some others below. Text asks for the colour picture with a selector after the
// character, which a single char32_t cannot carry.
inline constexpr char32_t kPlaceSetting = U'\U0001F37D';
inline constexpr char32_t kApple = U'\U0001F34E';
inline constexpr char32_t kLemon = U'\U0001F34B';
inline constexpr char32_t kTomato = U'\U0001F345';
inline constexpr char32_t kBaguette = U'\U0001F956';
inline constexpr char32_t kBread = U'\U0001F35E';
inline constexpr char32_t kBroccoli = U'\U0001F966';
inline constexpr char32_t kOnion = U'\U0001F9C5';
inline constexpr char32_t kGrapes = U'\U0001F347';
inline constexpr char32_t kCroissant = U'\U0001F950';

// First used by the beach level.
inline constexpr char32_t kSpiralShell = U'\U0001F41A';
inline constexpr char32_t kCrab = U'\U0001F980';
// The \U escape takes exactly eight hex digits, so the short code point 26F1 is padded with zeros.
// This umbrella stands in the ground; the attic's kUmbrella is a different character.
inline constexpr char32_t kBeachUmbrella = U'\U000026F1';
inline constexpr char32_t kSunglasses = U'\U0001F576';
inline constexpr char32_t kSandal = U'\U0001FA74';
inline constexpr char32_t kVolleyball = U'\U0001F3D0';
inline constexpr char32_t kSoftIceCream = U'\U0001F366';
inline constexpr char32_t kKite = U'\U0001FA81';
inline constexpr char32_t kAnchor = U'\U00002693';
inline constexpr char32_t kTurtle = U'\U0001F422';
inline constexpr char32_t kDolphin = U'\U0001F42C';
inline constexpr char32_t kSailboat = U'\U000026F5';
// Decoy on the beach and in both bands of the sea bed. Its neighbours are kFish at 1F41F and
// kBlowfish at 1F421; the sea bed asks for the blowfish but uses the other two as decoys, so
// mixing them up would change what the player must find.
inline constexpr char32_t kTropicalFish = U'\U0001F420';
// One of the later additions to Unicode, like kNest and kBubbles; an old emoji font may have no
// glyph for it.
inline constexpr char32_t kCoral = U'\U0001FAB8';
inline constexpr char32_t kCoconut = U'\U0001F965';
inline constexpr char32_t kWatermelon = U'\U0001F349';
inline constexpr char32_t kFlamingo = U'\U0001F9A9';
inline constexpr char32_t kSeal = U'\U0001F9AD';
inline constexpr char32_t kPalmTree = U'\U0001F334';
inline constexpr char32_t kSunWithFace = U'\U0001F31E';

// First used by the attic level.
inline constexpr char32_t kTeddyBear = U'\U0001F9F8';
inline constexpr char32_t kMantelClock = U'\U0001F570';
inline constexpr char32_t kTopHat = U'\U0001F3A9';
inline constexpr char32_t kOldKey = U'\U0001F5DD';
inline constexpr char32_t kCandle = U'\U0001F56F';
inline constexpr char32_t kRadio = U'\U0001F4FB';
inline constexpr char32_t kViolin = U'\U0001F3BB';
inline constexpr char32_t kNestingDolls = U'\U0001FA86';
inline constexpr char32_t kCamera = U'\U0001F4F7';
// The open umbrella without rain, 2602. The one with rain drops is a separate code point.
inline constexpr char32_t kUmbrella = U'\U00002602';
inline constexpr char32_t kFramedPicture = U'\U0001F5BC';
inline constexpr char32_t kSpiderWeb = U'\U0001F578';
inline constexpr char32_t kMirror = U'\U0001FA9E';
inline constexpr char32_t kScroll = U'\U0001F4DC';
inline constexpr char32_t kThread = U'\U0001F9F5';
inline constexpr char32_t kPackage = U'\U0001F4E6';
// A stack of several books, unlike the single closed kBlueBook of the toy room.
inline constexpr char32_t kBooks = U'\U0001F4DA';
inline constexpr char32_t kChair = U'\U0001FA91';
inline constexpr char32_t kLuggage = U'\U0001F9F3';
// The ball of wool at 1F9F6, one digit away from the spool of kThread at 1F9F5. The attic uses
// both as decoys, in different bands.
inline constexpr char32_t kYarn = U'\U0001F9F6';
inline constexpr char32_t kAmphora = U'\U0001F3FA';
inline constexpr char32_t kFileCabinet = U'\U0001F5C4';
inline constexpr char32_t kMouseTrap = U'\U0001FAA4';
inline constexpr char32_t kLadder = U'\U0001FA9C';

// First used by the forest level.
inline constexpr char32_t kHedgehog = U'\U0001F994';
inline constexpr char32_t kFox = U'\U0001F98A';
// An electric hand lamp, not a burning stick; the flame is kFire.
inline constexpr char32_t kTorch = U'\U0001F526';
inline constexpr char32_t kAxe = U'\U0001FA93';
inline constexpr char32_t kCompass = U'\U0001F9ED';
inline constexpr char32_t kChestnut = U'\U0001F330';
inline constexpr char32_t kChipmunk = U'\U0001F43F';
inline constexpr char32_t kSatchel = U'\U0001F392';
inline constexpr char32_t kWood = U'\U0001FAB5';
inline constexpr char32_t kBlueberries = U'\U0001FAD0';
inline constexpr char32_t kFallenLeaf = U'\U0001F342';
inline constexpr char32_t kMapleLeaf = U'\U0001F341';
inline constexpr char32_t kTree = U'\U0001F333';
inline constexpr char32_t kDeer = U'\U0001F98C';
// The nest with eggs in it. The empty nest is the code point just before, 1FAB9.
inline constexpr char32_t kNest = U'\U0001FABA';
inline constexpr char32_t kEarOfRice = U'\U0001F33E';
inline constexpr char32_t kBear = U'\U0001F43B';
// Found in no theme's lists: paintForest draws it into the background as the camp fire, so the
// player sees it as scenery.
inline constexpr char32_t kFire = U'\U0001F525';

// First used by the toy room level.
inline constexpr char32_t kYoYo = U'\U0001FA80';
inline constexpr char32_t kPuzzlePiece = U'\U0001F9E9';
inline constexpr char32_t kDie = U'\U0001F3B2';
inline constexpr char32_t kSteamEngine = U'\U0001F682';
inline constexpr char32_t kBalloon = U'\U0001F388';
inline constexpr char32_t kBoomerang = U'\U0001FA83';
inline constexpr char32_t kPalette = U'\U0001F3A8';
inline constexpr char32_t kRobot = U'\U0001F916';
inline constexpr char32_t kTRex = U'\U0001F996';
inline constexpr char32_t kDrum = U'\U0001F941';
// The plain star, a decoy in the toy room, winter and space. In space it appears beside
// kGlowingStar, so the two need different pictures.
inline constexpr char32_t kStar = U'\U00002B50';
// Decoy and covering in both the toy room and the winter level.
inline constexpr char32_t kPresent = U'\U0001F381';
inline constexpr char32_t kBlueBook = U'\U0001F4D8';
inline constexpr char32_t kPencil = U'\U0000270F';
inline constexpr char32_t kPinata = U'\U0001FA85';
inline constexpr char32_t kHelicopter = U'\U0001F681';
inline constexpr char32_t kBrick = U'\U0001F9F1';
inline constexpr char32_t kFootball = U'\U000026BD';
inline constexpr char32_t kBasketball = U'\U0001F3C0';
inline constexpr char32_t kAutomobile = U'\U0001F697';
inline constexpr char32_t kRollerSkate = U'\U0001F6FC';
inline constexpr char32_t kTrumpet = U'\U0001F3BA';
// Returns with kTrumpet as a decoy of the carnival.
inline constexpr char32_t kCarouselHorse = U'\U0001F3A0';
inline constexpr char32_t kJuiceBox = U'\U0001F9C3';
inline constexpr char32_t kSocks = U'\U0001F9E6';

// First used by the sea bed level.
inline constexpr char32_t kOctopus = U'\U0001F419';
inline constexpr char32_t kSquid = U'\U0001F991';
inline constexpr char32_t kLobster = U'\U0001F99E';
// The whale that spouts water; Unicode has a second whale without the spout.
inline constexpr char32_t kWhale = U'\U0001F433';
inline constexpr char32_t kShark = U'\U0001F988';
inline constexpr char32_t kShrimp = U'\U0001F990';
inline constexpr char32_t kGem = U'\U0001F48E';
inline constexpr char32_t kTrident = U'\U0001F531';
inline constexpr char32_t kBlowfish = U'\U0001F421';
inline constexpr char32_t kCoin = U'\U0001FA99';
inline constexpr char32_t kFish = U'\U0001F41F';
inline constexpr char32_t kBubbles = U'\U0001FAE7';

// First used by the winter level.
inline constexpr char32_t kSnowman = U'\U000026C4';
inline constexpr char32_t kScarf = U'\U0001F9E3';
inline constexpr char32_t kGloves = U'\U0001F9E4';
inline constexpr char32_t kSkis = U'\U0001F3BF';
inline constexpr char32_t kSled = U'\U0001F6F7';
inline constexpr char32_t kHotDrink = U'\U00002615';
inline constexpr char32_t kPenguin = U'\U0001F427';
inline constexpr char32_t kBell = U'\U0001F514';
inline constexpr char32_t kCurlingStone = U'\U0001F94C';
inline constexpr char32_t kCookie = U'\U0001F36A';
inline constexpr char32_t kSnowflake = U'\U00002744';
inline constexpr char32_t kChristmasTree = U'\U0001F384';
inline constexpr char32_t kIceSkate = U'\U000026F8';
inline constexpr char32_t kIceCube = U'\U0001F9CA';
inline constexpr char32_t kHouse = U'\U0001F3E0';

// First used by the space level.
inline constexpr char32_t kRocket = U'\U0001F680';
inline constexpr char32_t kFlyingSaucer = U'\U0001F6F8';
// The craft in orbit. kSatelliteDish is the aerial on the ground, and the space level asks for
// both, so they must not be swapped.
inline constexpr char32_t kSatellite = U'\U0001F6F0';
inline constexpr char32_t kAlien = U'\U0001F47D';
inline constexpr char32_t kTelescope = U'\U0001F52D';
inline constexpr char32_t kSpaceInvader = U'\U0001F47E';
// An item to find. The ringed planet in the background of the same level is painted from shapes by
// paintSpace and is not this picture.
inline constexpr char32_t kRingedPlanet = U'\U0001FA90';
inline constexpr char32_t kComet = U'\U00002604';
inline constexpr char32_t kEarth = U'\U0001F30D';
inline constexpr char32_t kSatelliteDish = U'\U0001F4E1';
inline constexpr char32_t kGlowingStar = U'\U0001F31F';
inline constexpr char32_t kCrescentMoon = U'\U0001F319';
inline constexpr char32_t kSparkles = U'\U00002728';
// The dark disc of the moon, both decoy and covering in space.
inline constexpr char32_t kNewMoon = U'\U0001F311';
inline constexpr char32_t kFullMoon = U'\U0001F315';
inline constexpr char32_t kDizzy = U'\U0001F4AB';

// First used by the carnival level.
inline constexpr char32_t kCircusTent = U'\U0001F3AA';
inline constexpr char32_t kFerrisWheel = U'\U0001F3A1';
inline constexpr char32_t kLollipop = U'\U0001F36D';
inline constexpr char32_t kPopcorn = U'\U0001F37F';
inline constexpr char32_t kTickets = U'\U0001F39F';
inline constexpr char32_t kDartboard = U'\U0001F3AF';
inline constexpr char32_t kTheatreMasks = U'\U0001F3AD';
inline constexpr char32_t kMagicWand = U'\U0001FA84';
inline constexpr char32_t kSaxophone = U'\U0001F3B7';
inline constexpr char32_t kCandy = U'\U0001F36C';
inline constexpr char32_t kPartyPopper = U'\U0001F389';
inline constexpr char32_t kConfettiBall = U'\U0001F38A';
inline constexpr char32_t kPaperLantern = U'\U0001F3EE';
// In both bands of the carnival and among its coverings too, so it turns up in all three roles
// that are not items.
inline constexpr char32_t kRibbon = U'\U0001F380';
inline constexpr char32_t kRollerCoaster = U'\U0001F3A2';
inline constexpr char32_t kCupWithStraw = U'\U0001F964';
inline constexpr char32_t kHotDog = U'\U0001F32D';

} // namespace respack::emoji
